// Small helpers for the canvas tests: blank layers, solid pictures, pixel probes.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

namespace kelvora::test {

// A transparent premultiplied layer, as the pages draw on.
inline QImage blankLayer(int width, int height)
{
    QImage layer(width, height, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

inline QImage solidPicture(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return picture;
}

// The raw premultiplied value of a pixel.
inline QRgb rawPixel(const QImage& image, int x, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

// The smallest rectangle holding every pixel with non-zero alpha (empty when none).
inline QRect inkRect(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(rawPixel(image, x, y)) != 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

inline int countPixels(const QImage& image, QRgb value)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += rawPixel(image, x, y) == value ? 1 : 0;
    }
    return count;
}

} // namespace kelvora::test
