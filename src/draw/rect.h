// Rectangles and colours as the drawing layer passes them around.
// Units everywhere in draw/: pixels of the layer being drawn (the composed screen's pixels).
#pragma once

#include <QRectF>
#include <cstdint>

namespace kelvora::draw {

// Four floats in layer pixels. Pages build them from whole numbers; fractions appear only
// where an operation divides.
struct RectF {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const RectF&) const = default;
    QRectF toQt() const { return QRectF(x, y, width, height); }
    static RectF fromQt(const QRectF& r)
    {
        return {static_cast<float>(r.x()), static_cast<float>(r.y()), static_cast<float>(r.width()),
                static_cast<float>(r.height())};
    }
};

// A pixel coordinate truncated toward zero, as every float-to-integer step of the drawing
// layer does. NaN gives 0 and values beyond ±2^24 are clamped, so any float converts safely.
inline int truncatePixel(float value)
{
    constexpr float kLimit = 16777216.0f;
    if (!(value == value))
        return 0;
    return static_cast<int>(value < -kLimit ? -kLimit : (value > kLimit ? kLimit : value));
}

// A rectangle from whole pixels.
inline RectF makeRect(int x, int y, int width, int height)
{
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
            static_cast<float>(height)};
}

// Moves and resizes `rect` in place: dx, dy to the corner, dw, dh to the size.
inline void offsetRect(RectF& rect, int dx, int dy, int dw, int dh)
{
    rect.x += static_cast<float>(dx);
    rect.y += static_cast<float>(dy);
    rect.width += static_cast<float>(dw);
    rect.height += static_cast<float>(dh);
}

// 0xAARRGGBB, as GDI+ takes it. Editor colours are 0x00BBGGRR and go through makeArgb.
using Argb = std::uint32_t;

} // namespace kelvora::draw
