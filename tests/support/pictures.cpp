// Pictures made in code and pixel probes, shared by every test that looks at pixels.
#include "support/pictures.h"

#include <QBuffer>
#include <QColor>

namespace kelvora::test {

QImage solid(int width, int height, QRgb colour, QImage::Format format)
{
    QImage picture(width, height, format);
    picture.fill(colour);
    return picture;
}

QImage blankLayer(QSize size, QRgb fill)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(fill);
    return layer;
}

QByteArray encodePicture(const QImage& picture, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Returns whatever the writer put into the buffer; the array is empty when nothing was
    // written.
    picture.save(&buffer, format, quality);
    return bytes;
}

QRgb rawPixel(const QImage& image, int x, int y)
{
    // Reads the scan line as 32-bit words with no bounds or format check, so callers need a 32-bit
    // format and coordinates inside the image.
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

bool looksLike(const QImage& image, int x, int y, QRgb colour, int tolerance)
{
    if (!image.rect().contains(x, y))
        return false;
    const QColor pixel = image.pixelColor(x, y); // unpremultiplied
    // A fully transparent pixel never matches, since its unpremultiplied colour carries nothing.
    return pixel.alpha() > 0 && qAbs(pixel.red() - qRed(colour)) <= tolerance &&
           qAbs(pixel.green() - qGreen(colour)) <= tolerance &&
           qAbs(pixel.blue() - qBlue(colour)) <= tolerance;
}

QRect boundsOf(const QImage& image, QRgb colour, int tolerance)
{
    QRect bounds;
    // Bounds grow by uniting 1 x 1 rectangles; the first match replaces the null starting
    // rectangle.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (looksLike(image, x, y, colour, tolerance))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QRect inkRect(const QImage& image, int alphaAbove)
{
    QRect bounds;
    // Alpha is stored the same whether or not the image is premultiplied, so pixel() gives the
    // true alpha either way.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > alphaAbove)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

int countPixels(const QImage& image, QRgb value)
{
    int count = 0;
    // Raw values are compared, so for a premultiplied layer `value` must be premultiplied too.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += rawPixel(image, x, y) == value ? 1 : 0;
    return count;
}

QDateTime fixedNow()
{
    // A local time, with no zone or offset given.
    return QDateTime(QDate(2024, 1, 5), QTime(9, 5, 0));
}

} // namespace kelvora::test
