// Decoding picture bytes within size limits checked before any pixel memory is allocated, and
// scaling large pictures down as they are decoded.
#include "resources/image_loader.h"

#include "resources/file_filter.h"

#include <QBuffer>
#include <QImageReader>
#include <cmath>

namespace kelvora::resources {

namespace {

bool isAcceptedFormat(const QByteArray& format)
{
    return format == "png" || format == "jpeg" || format == "jpg" || format == "bmp";
}

// Qt refuses allocations past its own limit (128 MB in Qt 6.4), which would leave a large
// photo undecoded; the limits above are the program's, so Qt's is raised to match once.
void allowDecodingUpToTheLimit()
{
    static const bool raised = [] {
        const int neededMb = static_cast<int>(kMaxDecodeBytes / (1024 * 1024));
        const int currentMb = QImageReader::allocationLimit();
        if (currentMb > 0 && currentMb < neededMb)
            QImageReader::setAllocationLimit(neededMb);
        return true;
    }();
    Q_UNUSED(raised);
}

QImage decode(QIODevice& device)
{
    allowDecodingUpToTheLimit();
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    // Pictures are drawn as stored, whatever their orientation tag says.
    reader.setAutoTransform(false);
    if (!reader.canRead() || !isAcceptedFormat(reader.format()))
        return {};
    // Every accepted format reads its size from the header; a picture whose header gives none
    // is treated as undecodable.
    const QSize stored = reader.size();
    const QSize target = decodedSize(stored);
    if (!target.isValid())
        return {};
    // JPEG is scaled inside the decoder (less memory and work); the others after decoding.
    if (target != stored)
        reader.setScaledSize(target);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QSize decodedSize(QSize stored)
{
    if (stored.width() <= 0 || stored.height() <= 0 || stored.width() > kMaxPictureSide ||
        stored.height() > kMaxPictureSide)
        return {};
    const qint64 pixels = qint64(stored.width()) * stored.height();
    if (pixels * 4 > kMaxDecodeBytes)
        return {};
    if (pixels <= kPicturePixelBudget)
        return stored;
    const double scale = std::sqrt(double(kPicturePixelBudget) / double(pixels));
    return {std::max(1, int(stored.width() * scale)), std::max(1, int(stored.height() * scale))};
}

QSize pictureSize(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead() || !isAcceptedFormat(reader.format()))
        return {};
    return decodedSize(reader.size());
}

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
    return loadImageFromBytes(readPictureFile(path).value_or(QByteArray()));
}

} // namespace kelvora::resources
