// Decode-once cache of archive pictures.
#include "resources/picture_cache.h"

#include "resources/finer_pieces.h"
#include "resources/image_loader.h"

#include <QMutexLocker>

namespace kelvora::resources {

QImage PictureCache::picture(const QString& path) const
{
    // Decoding under the lock keeps "once per path" true when the start-up worker and the
    // GUI ask for the same piece at the same time.
    QMutexLocker lock(&mutex_);
    const auto it = pictures_.constFind(path);
    if (it != pictures_.cend())
        return *it;
    QImage image = decode(path, true);
    pictures_.insert(path, image);
    if (!image.isNull())
        pathByKey_.insert(image.cacheKey(), path);
    return image;
}

QImage PictureCache::finer(const QImage& picture) const
{
    if (picture.isNull())
        return {};
    QMutexLocker lock(&mutex_);
    const auto path = pathByKey_.constFind(picture.cacheKey());
    if (path == pathByKey_.cend())
        return {};
    const auto it = finerPictures_.constFind(*path);
    if (it != finerPictures_.cend())
        return *it;
    QImage image = decode(finerName(*path), false);
    finerPictures_.insert(*path, image);
    return image;
}

QImage PictureCache::decode(const QString& path, bool observed) const
{
    const auto* entry = observed ? archive_.find(path) : archive_.findUnobserved(path);
    // The bytes are only read while decoding: a view, not a copy.
    return entry ? loadImageFromBytes(QByteArray::fromRawData(entry->data.data(), entry->data.size()))
                 : QImage();
}

} // namespace kelvora::resources
