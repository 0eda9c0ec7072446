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

private:
    const ResourceArchive& archive_;
    mutable QMutex mutex_;
    mutable QHash<QString, QImage> pictures_;
};

} // namespace kelvora::resources
