// FilePictures: picture files chosen by path (a chat background), remembered with what the
// file looked like when read: scrolling redraws the page many times a second and a photo
// takes long to decode. A file whose time or size changed is read again, so the page still
// shows what the file holds. One cache belongs to one workspace.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <vector>

namespace kelvora::resources {

class FilePictures {
public:
    // The picture at `path` as loadImageFromFile reads it (null when it cannot be read).
    QImage picture(const QString& path);

private:
    struct Entry {
        QString path;
        QDateTime modified;
        qint64 size = -1;
        QImage picture;
    };
    std::vector<Entry> entries_; // the most recently used last
};

} // namespace kelvora::resources
