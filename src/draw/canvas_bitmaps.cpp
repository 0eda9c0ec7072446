// New pictures made from pictures: the blank, scaled, rotated and cut-out copies.
#include "draw/canvas_bitmaps.h"

#include "draw/graphics.h"
#include "resources/image_loader.h"

namespace kelvora::draw {

// Sides of 0 or less and an invalid format return null before any allocation; if the constructor
// cannot allocate, the fill is skipped and the null picture is returned as is.
QImage createCanvasBitmap(int width, int height, QImage::Format format)
{
    if (width <= 0 || height <= 0 || format == QImage::Format_Invalid)
        return {};
    QImage bitmap(width, height, format);
    if (!bitmap.isNull())
        bitmap.fill(Qt::transparent);
    return bitmap;
}

QImage scaleImage(const QImage& picture, float factor)
{
    if (picture.isNull())
        return {};
    // Example: a 1000 × 600 picture at factor 0.03 gives 30 × 18; at factor 0.0005 the width 0.5
    // fails the test below, so the result is null.
    const double w = picture.width() * static_cast<double>(factor);
    const double h = picture.height() * static_cast<double>(factor);
    // Checked as floating point: a huge or NaN factor must not reach the int conversion.
    constexpr double kLargest = resources::kMaxPictureSide;
    // Written as a negated conjunction so that a NaN side, which fails every comparison, is
    // rejected too.
    if (!(w >= 1.0 && h >= 1.0 && w <= kLargest && h <= kLargest))
        return {};
    // Truncation, not rounding: a width of 30.9 becomes 30.
    const QSize size(static_cast<int>(w), static_cast<int>(h));
    QImage scaled = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return {};
    return scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage rotateImage(const QImage& picture, int degrees)
{
    // A null picture is 0 × 0, so this returns null and the function returns null with it.
    QImage rotated = createCanvasBitmap(picture.width(), picture.height());
    if (rotated.isNull())
        return {};
    Graphics graphics(rotated);
    const qreal cx = picture.width() / 2.0;
    const qreal cy = picture.height() / 2.0;
    // Translate, rotate, translate back: the turn pivots on the centre, not on the top-left
    // corner.
    graphics.translate(cx, cy);
    graphics.rotate(degrees);
    graphics.translate(-cx, -cy);
    graphics.setSmoothingMode(SmoothingMode::AntiAlias);
    graphics.drawImage(QRectF(0, 0, picture.width(), picture.height()), picture);
    return rotated;
}

QImage cloneImageArea(const QImage& picture, const RectF& area)
{
    if (picture.isNull())
        return {};
    // Example: the area (2.7, 3.2, 10.9, 5.5) becomes the pixel rectangle (2, 3, 10, 5).
    const QRect rect(truncatePixel(area.x), truncatePixel(area.y), truncatePixel(area.width),
                     truncatePixel(area.height));
    if (rect.width() <= 0 || rect.height() <= 0)
        return {};
    return picture.copy(rect);
}

} // namespace kelvora::draw
