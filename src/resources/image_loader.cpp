// Judging pictures by their structure before any pixel memory is given to them, decoding
// them whole, and scaling large pictures down as they are decoded.
#include "resources/image_loader.h"

#include "resources/file_filter.h"
#include "resources/picture_structure.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <utility>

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

QString megabytes(qint64 bytes)
{
    return QStringLiteral("%1 MB").arg((bytes + 1024 * 1024 - 1) / (1024 * 1024));
}

// A picture judged from its structure: the size it decodes to, or why it is refused.
struct Judgement {
    QSize stored;
    QSize target;
    QString refusal;
    PictureProblem problem = PictureProblem::None;

    Judgement& refuse(PictureProblem why, QString text)
    {
        problem = why;
        refusal = std::move(text);
        return *this;
    }
};

QString sizeRefusal(QSize stored)
{
    const QString sides = QStringLiteral("its sides are %1 × %2").arg(stored.width()).arg(stored.height());
    if (stored.width() <= 0 || stored.height() <= 0)
        return sides + QStringLiteral(": neither may be 0");
    if (stored.width() > kMaxPictureSide || stored.height() > kMaxPictureSide)
        return sides + QStringLiteral(": at most %1 each").arg(kMaxPictureSide);
    if (std::max(stored.width(), stored.height()) >
        qint64(kMaxAspectRatio) * std::min(stored.width(), stored.height()))
        return sides +
               QStringLiteral(": the longer may be at most %1 times the shorter").arg(kMaxAspectRatio);
    return sides + QStringLiteral(": decoding it would take more than %1").arg(megabytes(kMaxDecodeBytes));
}

Judgement judge(QImageReader& reader, const QByteArray& bytes)
{
    Judgement judgement;
    if (!reader.canRead() || !isAcceptedFormat(reader.format()))
        return judgement.refuse(PictureProblem::NotAPicture,
                                QStringLiteral("not a PNG, JPEG or BMP picture"));
    const PictureStructure structure = readPictureStructure(bytes, reader.format());
    // Every accepted format reads its size from the header; one whose header gives none,
    // or another size than its structure, is treated as undecodable.
    judgement.stored = reader.size();
    if (!structure.size.isValid() || structure.size != judgement.stored)
        return judgement.refuse(PictureProblem::NotAPicture, QStringLiteral("its header cannot be read"));
    judgement.target = decodedSize(judgement.stored);
    if (!judgement.target.isValid())
        return judgement.refuse(PictureProblem::PastLimits, sizeRefusal(judgement.stored));
    if (!structure.complete)
        return judgement.refuse(PictureProblem::EndsEarly, QStringLiteral("it ends early"));
    if (structure.scans > kMaxJpegScans)
        return judgement.refuse(
            PictureProblem::PastLimits,
            QStringLiteral("a JPEG of %1 scans: at most %2").arg(structure.scans).arg(kMaxJpegScans));
    if (structure.scanBlocks > kMaxJpegScanBlocks)
        return judgement.refuse(PictureProblem::PastLimits,
                                QStringLiteral("its %1 scans would decode %2 blocks: at most %3")
                                    .arg(structure.scans)
                                    .arg(structure.scanBlocks)
                                    .arg(kMaxJpegScanBlocks));
    // Beside what the decoder holds at the full size: the decoded picture, at most twice the
    // target's side when a JPEG is scaled in steps, then the scaled and converted copies.
    const qint64 copies = 4 * qint64(judgement.target.width()) * judgement.target.height() * 4;
    if (structure.fullSizeBytes + copies > kMaxDecodeBytes)
        return judgement.refuse(
            PictureProblem::PastLimits,
            QStringLiteral("decoding it would take %1: at most %2")
                .arg(megabytes(structure.fullSizeBytes + copies), megabytes(kMaxDecodeBytes)));
    return judgement;
}

} // namespace

QSize decodedSize(QSize stored)
{
    if (stored.width() <= 0 || stored.height() <= 0 || stored.width() > kMaxPictureSide ||
        stored.height() > kMaxPictureSide)
        return {};
    if (std::max(stored.width(), stored.height()) >
        qint64(kMaxAspectRatio) * std::min(stored.width(), stored.height()))
        return {};
    const qint64 pixels = qint64(stored.width()) * stored.height();
    if (pixels * 4 > kMaxDecodeBytes)
        return {};
    if (pixels <= kPicturePixelBudget)
        return stored;
    const double scale = std::sqrt(double(kPicturePixelBudget) / double(pixels));
    return {std::max(1, int(stored.width() * scale)), std::max(1, int(stored.height() * scale))};
}

QString pictureRefusal(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QStringLiteral("not a PNG, JPEG or BMP picture");
    QBuffer buffer;
    buffer.setData(bytes); // implicitly shared, not copied
    if (!buffer.open(QIODevice::ReadOnly))
        return QStringLiteral("not a PNG, JPEG or BMP picture");
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return judge(reader, bytes).refusal;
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
    const Judgement judgement = judge(reader, bytes);
    return judgement.problem == PictureProblem::None ? judgement.target : QSize();
}

DecodedPicture decodePicture(const QByteArray& bytes)
{
    const DecodedPicture notAPicture{
        {}, QStringLiteral("not a PNG, JPEG or BMP picture"), PictureProblem::NotAPicture};
    if (bytes.isEmpty())
        return notAPicture;
    allowDecodingUpToTheLimit();
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return notAPicture;
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // Pictures are drawn as stored, whatever their orientation tag says.
    reader.setAutoTransform(false);
    const Judgement judgement = judge(reader, bytes);
    if (judgement.problem != PictureProblem::None)
        return {{}, judgement.refusal, judgement.problem};
    // JPEG and PNG are scaled inside the decoder (less memory and work); BMP after decoding.
    if (judgement.target != judgement.stored)
        reader.setScaledSize(judgement.target);
    const QImage image = reader.read();
    if (image.isNull())
        return {{}, QStringLiteral("it cannot be decoded"), PictureProblem::Undecodable};
    return {image.convertToFormat(QImage::Format_ARGB32_Premultiplied), {}, PictureProblem::None};
}

QImage loadImageFromBytes(const QByteArray& bytes)
{
    return decodePicture(bytes).image;
}

QImage loadImageFromFile(const QString& path)
{
    return loadImageFromBytes(readPictureFile(path).value_or(QByteArray()));
}

} // namespace kelvora::resources
