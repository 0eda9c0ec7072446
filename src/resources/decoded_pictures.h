// DecodedPictures: pictures the user brought (avatars, chat pictures), held by the records as
// file bytes, decoded once and remembered by their content, so a transcript drawn again costs
// no decode. One cache belongs to one workspace and is used by the thread composing it.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QSize>
#include <optional>
#include <vector>

namespace kelvora::resources {

class DecodedPictures {
public:
    // The picture of `bytes` as loadImageFromBytes decodes it (null when it does not decode).
    QImage picture(const QByteArray& bytes);
    // Its size read from the file header alone (empty when the header is unreadable or the
    // picture is larger than a picture may be): what a layout needs without decoding pictures
    // that are not on screen.
    QSize size(const QByteArray& bytes);

private:
    struct Entry {
        QByteArray bytes; // the content; also keeps its storage alive for byStorage_
        std::optional<QSize> size;
        std::optional<QImage> picture;
    };
    Entry& find(const QByteArray& bytes);

    // Entries by content. Looking bytes up by content hashes all of them; the records share
    // their bytes' storage, so a second index by storage finds the entry without hashing
    // (an entry holds its bytes, so a storage in the index is never freed and reused).
    QHash<QByteArray, qsizetype> byContent_;
    QHash<const char*, qsizetype> byStorage_;
    std::vector<Entry> entries_;
    std::vector<QByteArray> otherStorages_; // equal bytes held in storages of their own
    qint64 heldBytes_ = 0;
    qint64 decodedBytes_ = 0;
};

} // namespace kelvora::resources
