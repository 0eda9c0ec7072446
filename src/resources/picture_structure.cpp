// Walking the markers of JPEG, the chunks of PNG and the header of BMP.
#include "resources/picture_structure.h"

#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace kelvora::resources {

namespace {

// A JPEG coefficient is two bytes; a block holds 64 of them.
constexpr qint64 kCoefficientBlockBytes = 64 * 2;
// Sides past this are only reported (every picture loader refuses far smaller ones): the
// costs of a picture this large would overflow their arithmetic.
constexpr qint64 kLargestCountedSide = qint64(1) << 20;

quint8 byteAt(const QByteArray& bytes, qsizetype at)
{
    return static_cast<quint8>(bytes[at]);
}

int u16be(const QByteArray& bytes, qsizetype at)
{
    return (byteAt(bytes, at) << 8) | byteAt(bytes, at + 1);
}

qint64 roundUpDivide(qint64 value, qint64 by)
{
    return (value + by - 1) / by;
}

struct JpegComponent {
    int id = 0;
    int h = 1;
    int v = 1;
};

struct JpegFrame {
    int width = 0;
    int height = 0;
    bool progressive = false;
    std::vector<JpegComponent> components;
    int maxH = 1;
    int maxV = 1;

    qint64 widthInBlocks(const JpegComponent& c) const
    {
        return roundUpDivide(qint64(width) * c.h, maxH * 8);
    }
    qint64 heightInBlocks(const JpegComponent& c) const
    {
        return roundUpDivide(qint64(height) * c.v, maxV * 8);
    }
    // The decoder keeps every block of every component, padded to whole sampling units.
    qint64 coefficientBytes() const
    {
        qint64 total = 0;
        for (const JpegComponent& c : components)
            total += roundUpDivide(widthInBlocks(c), c.h) * c.h * roundUpDivide(heightInBlocks(c), c.v) *
                     c.v * kCoefficientBlockBytes;
        return total;
    }
    // A few rows of blocks of every component, as the decoder of a single scan holds them.
    qint64 rowBufferBytes() const { return qint64(width) * qint64(components.size()) * maxV * 8 * 4; }
    const JpegComponent* component(int id) const
    {
        const auto it =
            std::find_if(components.begin(), components.end(), [id](const auto& c) { return c.id == id; });
        return it == components.end() ? nullptr : &*it;
    }
};

bool isStartOfFrame(int marker)
{
    // C0..CF except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool readFrame(const QByteArray& bytes, qsizetype at, int length, int marker, JpegFrame& frame)
{
    if (length < 8)
        return false;
    frame.height = u16be(bytes, at + 1);
    frame.width = u16be(bytes, at + 3);
    const int count = byteAt(bytes, at + 5);
    if (count == 0 || length < 6 + 3 * count)
        return false;
    frame.progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
    for (int k = 0; k < count; ++k) {
        const qsizetype c = at + 6 + 3 * k;
        const int sampling = byteAt(bytes, c + 1);
        JpegComponent component{byteAt(bytes, c), std::max(1, sampling >> 4), std::max(1, sampling & 0x0F)};
        frame.maxH = std::max(frame.maxH, component.h);
        frame.maxV = std::max(frame.maxV, component.v);
        frame.components.push_back(component);
    }
    return true;
}

// The blocks one scan decodes: every block of its one component, or every block of the
// interleaved components' units.
qint64 scanBlocks(const QByteArray& bytes, qsizetype at, int length, const JpegFrame& frame)
{
    const int count = length >= 1 ? byteAt(bytes, at) : 0;
    if (count == 0 || length < 1 + 2 * count)
        return 0;
    if (count == 1) {
        const JpegComponent* c = frame.component(byteAt(bytes, at + 1));
        return c ? frame.widthInBlocks(*c) * frame.heightInBlocks(*c) : 0;
    }
    qint64 perUnit = 0;
    for (int k = 0; k < count; ++k) {
        if (const JpegComponent* c = frame.component(byteAt(bytes, at + 1 + 2 * k)))
            perUnit += c->h * c->v;
    }
    return roundUpDivide(frame.width, frame.maxH * 8) * roundUpDivide(frame.height, frame.maxV * 8) * perUnit;
}

// The position of the marker that ends the entropy-coded data starting at `at`: a 0xFF that
// is neither a stuffed zero nor a restart marker.
qsizetype endOfEntropyData(const QByteArray& bytes, qsizetype at)
{
    const qsizetype size = bytes.size();
    while (at + 1 < size) {
        const qsizetype ff = bytes.indexOf('\xFF', at);
        if (ff < 0 || ff + 1 >= size)
            return size;
        const int next = byteAt(bytes, ff + 1);
        if (next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7))
            return ff;
        at = ff + 1;
    }
    return size;
}

PictureStructure readJpeg(const QByteArray& bytes)
{
    PictureStructure result;
    if (bytes.size() < 4 || byteAt(bytes, 0) != 0xFF || byteAt(bytes, 1) != 0xD8)
        return result;
    JpegFrame frame;
    bool haveFrame = false;
    bool partialScans = false;
    const qsizetype size = bytes.size();
    qsizetype at = 2;
    while (at < size) {
        // Bytes between markers are skipped, as the decoder skips them.
        while (at < size && byteAt(bytes, at) != 0xFF)
            ++at;
        while (at < size && byteAt(bytes, at) == 0xFF)
            ++at;
        if (at >= size)
            break;
        const int marker = byteAt(bytes, at++);
        if (marker == 0xD9) {
            result.complete = haveFrame && result.scans > 0;
            break;
        }
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01)
            continue; // no length
        if (at + 2 > size)
            break;
        const int length = u16be(bytes, at);
        if (length < 2 || at + length > size)
            break;
        const qsizetype body = at + 2;
        at += length;
        if (isStartOfFrame(marker) && !haveFrame) {
            if (!readFrame(bytes, body, length - 2, marker, frame))
                return {};
            haveFrame = true;
        } else if (marker == 0xDA) {
            if (!haveFrame)
                return {};
            ++result.scans;
            result.scanBlocks += scanBlocks(bytes, body, length - 2, frame);
            if (length > 2 && byteAt(bytes, body) < static_cast<int>(frame.components.size()))
                partialScans = true;
            at = endOfEntropyData(bytes, at);
        }
    }
    if (!haveFrame)
        return {};
    result.size = QSize(frame.width, frame.height);
    result.fullSizeBytes =
        frame.progressive || partialScans ? frame.coefficientBytes() : frame.rowBufferBytes();
    return result;
}

// PNG: the header chunk, then every chunk up to IEND.
PictureStructure readPng(const QByteArray& bytes)
{
    PictureStructure result;
    constexpr qsizetype kSignature = 8;
    if (bytes.size() < kSignature + 8 + 13 || bytes.mid(kSignature + 4, 4) != "IHDR")
        return result;
    const quint32 width = qFromBigEndian<quint32>(bytes.constData() + 16);
    const quint32 height = qFromBigEndian<quint32>(bytes.constData() + 20);
    const int bitDepth = byteAt(bytes, 24);
    const bool interlaced = byteAt(bytes, 28) != 0;
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        return result;
    result.size = QSize(static_cast<int>(width), static_cast<int>(height));
    if (width > kLargestCountedSide || height > kLargestCountedSide)
        return result;
    // Rows in order are scaled down one by one as they are read; interlaced rows come in
    // seven passes, so the whole picture is decoded first (sixteen-bit samples at 8 bytes a
    // pixel, anything else at 4).
    result.fullSizeBytes = interlaced ? qint64(width) * height * (bitDepth == 16 ? 8 : 4) : 0;
    for (qsizetype at = kSignature; at + 12 <= bytes.size();) {
        const qint64 length = qFromBigEndian<quint32>(bytes.constData() + at);
        if (bytes.mid(at + 4, 4) == "IEND") {
            result.complete = true;
            break;
        }
        at += 12 + length;
    }
    return result;
}

// BMP: the file and information headers. Rows of pixels must all be there; compressed
// pixels fill the image size the header states (or, when it states none, the file size).
PictureStructure readBmp(const QByteArray& bytes)
{
    PictureStructure result;
    if (bytes.size() < 30)
        return result;
    const auto le32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    const auto le16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    const qint64 pixelsAt = le32(10);
    const quint32 headerSize = le32(14);
    qint64 width = 0;
    qint64 height = 0;
    qint64 bitsPerPixel = 0;
    quint32 compression = 0;
    if (headerSize == 12) { // the oldest header: 16-bit sizes, never compressed
        width = le16(18);
        height = le16(20);
        bitsPerPixel = le16(24);
    } else if (bytes.size() >= 34) {
        width = qint32(le32(18));
        height = std::abs(qint64(qint32(le32(22)))); // negative: rows top down
        bitsPerPixel = le16(28);
        compression = le32(30);
    }
    if (width <= 0 || height <= 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        return result;
    result.size = QSize(static_cast<int>(width), static_cast<int>(height));
    if (width > kLargestCountedSide || height > kLargestCountedSide)
        return result;
    result.fullSizeBytes = width * height * 4;
    // Uncompressed (0), bit fields (3) and alpha bit fields (6) store rows padded to four bytes.
    const bool rows = compression == 0 || compression == 3 || compression == 6;
    const qint64 stated = bytes.size() >= 38 ? qint64(le32(34)) : 0;
    const qint64 needed = rows ? pixelsAt + (width * bitsPerPixel + 31) / 32 * 4 * height
                               : pixelsAt + (stated > 0 ? stated : qint64(le32(2)) - pixelsAt);
    result.complete = qint64(bytes.size()) >= needed;
    return result;
}

} // namespace

PictureStructure readPictureStructure(const QByteArray& bytes, const QByteArray& format)
{
    if (format == "jpeg" || format == "jpg")
        return readJpeg(bytes);
    if (format == "png")
        return readPng(bytes);
    if (format == "bmp")
        return readBmp(bytes);
    return {};
}

} // namespace kelvora::resources
