// Key-colour guard, stretch markers and encoding of the stored pieces.
#include "picture_rules.h"

#include <QBuffer>
#include <QImageWriter>

namespace kelvora::assets {

namespace {

// The value paintStretchMarkers writes. nudgeKeyColours moves every pixel equal to it off the
// value, so once the two run in that order only the painted markers keep it.
constexpr QRgb kMarker = 0xFFFF00FF;
// Fixed encoder settings: the same picture is always written with the same compression or quality,
// so repeated runs ask for the same bytes.
constexpr int kPngCompression = 100;
constexpr int kJpegQuality = 90;

// Alpha must be above 0, so a fully transparent pixel with red 255 is not counted as key red.
bool isKeyRed(QRgb pixel)
{
    return qAlpha(pixel) > 0 && qRed(pixel) == 255 && qGreen(pixel) == 0 && qBlue(pixel) == 0;
}

} // namespace

int nudgeKeyColours(QImage& image, int* solid)
{
    int changed = 0;
    if (solid)
        *solid = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Reads each pixel as a 32-bit QRgb, which is why the image must already be ARGB32 and not
        // premultiplied.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (isKeyRed(row[x]) || row[x] == kMarker) {
                if (solid && qAlpha(row[x]) >= 128)
                    ++*solid;
                // Only red changes, by one step; green, blue and alpha stay. For example, key red
                // (255, 0, 0) becomes (254, 0, 0), and the marker becomes the same colour with red
                // 254.
                row[x] = qRgba(254, 0, qBlue(row[x]), qAlpha(row[x]));
                ++changed;
            }
        }
    }
    return changed;
}

void paintStretchMarkers(QImage& image, const QRect& centre)
{
    // QRect::right() and bottom() are inclusive. For QRect(4, 2, 10, 6), markers go at x 3 and 13
    // on row 0 and at y 1 and 7 on column 0.
    const int columns[] = {centre.left() - 1, centre.right()};
    const int rows[] = {centre.top() - 1, centre.bottom()};
    for (int x : columns)
        image.setPixel(x, 0, kMarker);
    for (int y : rows)
        image.setPixel(0, y, kMarker);
}

QByteArray encodePicture(const QImage& image, PieceFormat format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format == PieceFormat::Png ? "png" : "jpeg");
    if (format == PieceFormat::Png) {
        writer.setCompression(kPngCompression);
        writer.write(image);
    } else {
        writer.setQuality(kJpegQuality);
        writer.setOptimizedWrite(false);
        writer.setProgressiveScanWrite(false);
        // JPEG holds no alpha, so alpha is dropped here; renderPiece rejects a non-opaque JPEG
        // piece before it gets this far.
        writer.write(image.convertToFormat(QImage::Format_RGB32));
    }
    return bytes;
}

int countKeyRed(const QImage& image)
{
    // Converts first so the scan reads 32-bit QRgb rows whatever format the decoded image arrived
    // in.
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < plain.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
        for (int x = 0; x < plain.width(); ++x)
            count += isKeyRed(row[x]) ? 1 : 0;
    }
    return count;
}

} // namespace kelvora::assets
