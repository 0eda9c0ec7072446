// Decode-once cache of archive pictures.
#include "resources/picture_cache.h"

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
    const auto* entry = archive_.find(path);
    // The bytes are only read while decoding: a view, not a copy.
    QImage image = entry ? loadImageFromBytes(QByteArray::fromRawData(entry->data.data(), entry->data.size()))
                         : QImage();
    pictures_.insert(path, image);
    return image;
}

} // namespace kelvora::resources
