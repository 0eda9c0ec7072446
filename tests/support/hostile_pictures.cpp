// Hostile JPEG and PNG structures built from real pictures.
#include "support/hostile_pictures.h"

#include "support/pictures.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>
#include <utility>
#include <vector>

namespace kelvora::test {

namespace {

quint8 at(const QByteArray& bytes, qsizetype i)
{
    return static_cast<quint8>(bytes[i]);
}

struct Segment {
    int marker = 0;
    qsizetype start = 0; // of the 0xFF
    qsizetype end = 0;   // past the segment and, for a scan, its entropy-coded data
};

// The marker segments of a JPEG Qt wrote, up to and with its end marker.
std::vector<Segment> segments(const QByteArray& jpeg)
{
    std::vector<Segment> found;
    qsizetype i = 2;
    while (i + 1 < jpeg.size()) {
        const int marker = at(jpeg, i + 1);
        if (marker == 0xD9) {
            found.push_back({marker, i, i + 2});
            break;
        }
        qsizetype end = i + 2 + ((at(jpeg, i + 2) << 8) | at(jpeg, i + 3));
        if (marker == 0xDA) {
            // The entropy-coded data runs to the next marker that is neither a stuffed zero
            // nor a restart.
            while (end + 1 < jpeg.size() &&
                   !(at(jpeg, end) == 0xFF && at(jpeg, end + 1) != 0 && (at(jpeg, end + 1) & 0xF8) != 0xD0))
                ++end;
        }
        found.push_back({marker, i, end});
        i = end;
    }
    return found;
}

QByteArray u32be(quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    return QByteArray(bytes, 4);
}

quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= static_cast<quint8>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray chunk(const QByteArray& type, const QByteArray& data)
{
    return u32be(static_cast<quint32>(data.size())) + type + data + u32be(crc32(type + data));
}

} // namespace

QByteArray progressiveJpeg(const QImage& picture)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(picture);
    return jpeg;
}

QByteArray withRepeatedLastScan(const QByteArray& jpeg, int copies)
{
    const std::vector<Segment> parts = segments(jpeg);
    const Segment* last = nullptr;
    for (const Segment& part : parts) {
        if (part.marker == 0xDA)
            last = &part;
    }
    if (!last || parts.back().marker != 0xD9)
        return jpeg;
    const QByteArray scan = jpeg.mid(last->start, last->end - last->start);
    return jpeg.left(parts.back().start) + scan.repeated(copies) + jpeg.mid(parts.back().start);
}

QByteArray withJpegSize(const QByteArray& jpeg, int width, int height, bool fullColour)
{
    QByteArray patched = jpeg;
    for (const Segment& part : segments(jpeg)) {
        if (part.marker < 0xC0 || part.marker > 0xC2)
            continue;
        qToBigEndian(static_cast<quint16>(height), patched.data() + part.start + 5);
        qToBigEndian(static_cast<quint16>(width), patched.data() + part.start + 7);
        // Each component: its id, its sampling factors (horizontal, vertical), its table.
        const int components = at(jpeg, part.start + 9);
        for (int k = 0; fullColour && k < components; ++k)
            patched[part.start + 10 + 3 * k + 1] = '\x11';
    }
    return patched;
}

QByteArray pngHeaderClaiming(quint32 width, quint32 height, bool interlaced)
{
    const QByteArray header = u32be(width) + u32be(height) + QByteArray("\x08\x06\0\0", 4) +
                              QByteArray(1, interlaced ? '\x01' : '\0');
    return QByteArray("\x89PNG\r\n\x1a\n") + chunk("IHDR", header) + chunk("IDAT", {}) + chunk("IEND", {});
}

} // namespace kelvora::test
