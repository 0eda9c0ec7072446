// Input checks of the editors.
#include "editor/input_checks.h"

#include "resources/image_loader.h"

#include <QRegularExpression>
#include <QtEndian>
#include <cstdlib>

namespace kelvora::editor {

namespace {

quint8 byteAt(const QByteArray& bytes, qsizetype at)
{
    return static_cast<quint8>(bytes[at]);
}

quint16 bigEndian16(const QByteArray& bytes, qsizetype at)
{
    return quint16(byteAt(bytes, at) << 8 | byteAt(bytes, at + 1));
}

// Walks the JPEG's segments to its end marker: a segment is skipped by its length, entropy
// coded data up to the next marker (a 0xFF there is followed by 0x00 or a restart marker).
// Markers inside skipped segments (an embedded thumbnail's) are never seen.
bool isWholeJpeg(const QByteArray& bytes)
{
    const qsizetype size = bytes.size();
    qsizetype at = 2; // after the start marker
    while (at + 1 < size) {
        if (byteAt(bytes, at) != 0xFF)
            return false;
        const quint8 marker = byteAt(bytes, at + 1);
        if (marker == 0xFF) { // fill byte before a marker
            ++at;
            continue;
        }
        if (marker == 0xD9)
            return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length
            at += 2;
            continue;
        }
        if (at + 3 >= size)
            return false;
        at += 2 + bigEndian16(bytes, at + 2);
        if (marker != 0xDA) // only a scan is followed by entropy-coded data
            continue;
        while (at + 1 < size) {
            if (byteAt(bytes, at) == 0xFF) {
                const quint8 next = byteAt(bytes, at + 1);
                if (next != 0x00 && !(next >= 0xD0 && next <= 0xD7))
                    break;
            }
            ++at;
        }
    }
    return false;
}

// Walks the PNG's chunks to its end chunk.
bool isWholePng(const QByteArray& bytes)
{
    qsizetype at = 8; // after the signature
    while (at + 8 <= bytes.size()) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        if (bytes.mid(at + 4, 4) == "IEND")
            return true;
        at += 12 + qsizetype(length);
    }
    return false;
}

// An uncompressed BMP holds its rows from the pixel offset on; a compressed one its stated
// image size (or, when none is stated, the file size the header gives).
bool isWholeBmp(const QByteArray& bytes)
{
    if (bytes.size() < 34)
        return false;
    const auto le32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    const auto le16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    const qint64 pixelOffset = le32(10);
    const quint32 headerSize = le32(14);
    qint64 needed = 0;
    if (headerSize == 12) { // the oldest header: 16-bit sizes, never compressed
        const qint64 width = le16(18), height = le16(20), bits = le16(24);
        needed = pixelOffset + (width * bits + 31) / 32 * 4 * height;
    } else {
        const qint64 width = qint32(le32(18));
        const qint64 height = std::abs(qint64(qint32(le32(22))));
        const qint64 bits = le16(28);
        const quint32 compression = le32(30);
        const bool rows = compression == 0 || compression == 3 || compression == 6;
        const qint64 stated = bytes.size() >= 38 ? qint64(le32(34)) : 0;
        if (rows)
            needed = pixelOffset + (std::abs(width) * bits + 31) / 32 * 4 * height;
        else
            needed = pixelOffset + (stated > 0 ? stated : qint64(le32(2)) - pixelOffset);
    }
    return bytes.size() >= needed;
}

} // namespace

std::optional<QString> checkWholeNumber(const QString& text, const QString& field, int minimum, int maximum)
{
    bool number = false;
    const int value = text.trimmed().toInt(&number);
    if (number && value >= minimum && value <= maximum)
        return std::nullopt;
    return QStringLiteral("“%1”请填写 %2 到 %3 之间的整数。").arg(field).arg(minimum).arg(maximum);
}

std::optional<QString> checkAmount(const QString& text, const QString& field)
{
    static const QRegularExpression amount(QStringLiteral(R"(^\d{1,12}(\.\d{1,2})?$)"));
    if (amount.match(text.trimmed()).hasMatch())
        return std::nullopt;
    return QStringLiteral("“%1”请填写金额，只用数字和小数点，最多两位小数（例如 88 或 0.01）。").arg(field);
}

std::optional<QString> checkTime(const QString& text, const QString& field)
{
    static const QRegularExpression time(QStringLiteral(R"(^([01]?\d|2[0-3]):[0-5]\d$)"));
    if (time.match(text.trimmed()).hasMatch())
        return std::nullopt;
    return QStringLiteral("“%1”请填写时间，时为 0 到 23，分为 00 到 59（例如 9:41）。").arg(field);
}

std::optional<QString> checkNotBlank(const QString& text, const QString& field)
{
    if (text.isEmpty() || !text.trimmed().isEmpty())
        return std::nullopt;
    return QStringLiteral("“%1”不能只有空格，请填写内容。").arg(field);
}

bool isWholePicture(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xD8"))
        return isWholeJpeg(bytes);
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return isWholePng(bytes);
    if (bytes.startsWith("BM"))
        return isWholeBmp(bytes);
    return true;
}

std::optional<QString> checkPicture(const QByteArray& bytes, const QString& field)
{
    if (!isWholePicture(bytes))
        return QStringLiteral("这张图片不完整（文件只有一部分），不能用作“%1”。请选择一张完整的图片。")
            .arg(field);
    if (resources::loadImageFromBytes(bytes).isNull())
        return QStringLiteral("这张图片无法读取，不能用作“%1”。请选择 PNG、JPEG 或 BMP 图片。").arg(field);
    return std::nullopt;
}

} // namespace kelvora::editor
