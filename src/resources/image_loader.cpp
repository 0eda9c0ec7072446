// Decoding picture bytes with size limits checked before any pixel memory is allocated.
#include "resources/image_loader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace kelvora::resources {

namespace {

bool isAcceptedFormat(const QByteArray& format)
{
    return format == "png" || format == "jpeg" || format == "jpg" || format == "bmp";
}

// Whether a picture of this size may be decoded: a corrupt or hostile header can claim any
// size, and decoding it would try to allocate that much.
bool isSaneSize(QSize size)
{
    if (size.width() <= 0 || size.height() <= 0 || size.width() > kMaxPictureSide ||
        size.height() > kMaxPictureSide)
        return false;
    const int limitMb = QImageReader::allocationLimit();
    if (limitMb <= 0)
        return true;
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    return bytes <= qint64(limitMb) * 1024 * 1024;
}

QImage decode(QIODevice& device)
{
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    // Pictures are drawn as stored, whatever their orientation tag says.
    reader.setAutoTransform(false);
    if (!reader.canRead() || !isAcceptedFormat(reader.format()))
        return {};
    // Every accepted format reads its size from the header; a picture whose header gives none
    // is treated as undecodable.
    if (!isSaneSize(reader.size()))
        return {};
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QImage loadImageFromBytes(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes); // implicitly shared, not copied
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    return decode(buffer);
}

QImage loadImageFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decode(file);
}

} // namespace kelvora::resources
