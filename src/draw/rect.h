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

// 0xAARRGGBB, as GDI+ takes it. Editor colours are 0x00BBGGRR and go through MakeArgb.
using Argb = std::uint32_t;

} // namespace kelvora::draw
