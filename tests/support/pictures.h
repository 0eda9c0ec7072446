// Pictures made in code and pixel probes, shared by every test that looks at pixels.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>

namespace kelvora::test {

// A picture of one colour (premultiplied unless told otherwise, as the pages' layers are).
QImage solid(int width, int height, QRgb colour, QImage::Format format = QImage::Format_ARGB32_Premultiplied);

// A premultiplied layer filled with `fill` (transparent by default), as the pages draw on.
QImage blankLayer(QSize size, QRgb fill = 0);
inline QImage blankLayer(int width, int height, QRgb fill = 0)
{
    return blankLayer(QSize(width, height), fill);
}

// The bytes of `picture` in `format` ("PNG", "JPG", "BMP"…); quality -1 is the writer's default.
QByteArray encodePicture(const QImage& picture, const char* format, int quality = -1);
inline QByteArray pngOf(const QImage& picture)
{
    return encodePicture(picture, "PNG");
}

// The raw value of a pixel in the image's own format (premultiplied for the pages' layers).
QRgb rawPixel(const QImage& image, int x, int y);

// Whether the pixel is not fully transparent and its colour (alpha aside, unpremultiplied) is
// within `tolerance` of `colour` on every channel; false outside the image.
bool looksLike(const QImage& image, int x, int y, QRgb colour, int tolerance = 3);

// The bounds of the pixels that look like `colour`; empty when none.
QRect boundsOf(const QImage& image, QRgb colour, int tolerance = 3);

// The bounds of the pixels whose alpha is above `alphaAbove`; empty when none.
QRect inkRect(const QImage& image, int alphaAbove = 0);

// How many pixels have exactly the raw value `value`.
int countPixels(const QImage& image, QRgb value);

// The fixed "now" the tests' clocks give: 2024-01-05 09:05.
QDateTime fixedNow();

} // namespace kelvora::test
