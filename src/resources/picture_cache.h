// PictureCache: archive pictures by path, decoded once so a piece drawn again costs no decode.
#pragma once

#include "resources/resource_archive.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>

namespace kelvora::resources {

class PictureCache {
public:
    // `archive` must outlive the cache and must not be reloaded while the cache is used:
    // entries are cached for good.
    explicit PictureCache(const ResourceArchive& archive) : archive_(archive) {}
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture of entry `path` in ARGB32_Premultiplied, decoded on the first request and
    // shared afterwards (QImage is implicitly shared; a caller that paints on it detaches).
    // A missing or undecodable entry gives a null QImage, and is remembered as such.
    // Safe to call from several threads.
    QImage picture(const QString& path) const;

    // The finer variant (finer_pieces.h) of a picture picture() handed out, or of a copy of
    // it that was not painted on since; a null QImage for any other picture or when the
    // archive has no variant of that piece. Decoded once, like picture(). Safe to call from
    // several threads.
    QImage finer(const QImage& picture) const;

private:
    QImage decode(const QString& path, bool observed) const; // under the lock

    const ResourceArchive& archive_;
    mutable QMutex mutex_;
    mutable QHash<QString, QImage> pictures_;
    // A picture's cacheKey stays while it is shared and changes when it is painted on, so it
    // names the piece a picture was decoded from without trusting pixels that changed since.
    mutable QHash<qint64, QString> pathByKey_;
    mutable QHash<QString, QImage> finerPictures_;
};

} // namespace kelvora::resources
