// Filling and stroking: the GDI+ geometry of the pages (sizes one pixel short, arcs one
// pixel inside) over Graphics.
#include "draw/canvas_shapes.h"

#include "draw/graphics.h"

#include <QLinearGradient>
#include <algorithm>

namespace kelvora::draw {

namespace {

// Stored as 0xFE rather than 0xFF, the same 254-alpha rule that makeArgb applies to opaque
// colours.
constexpr Argb kSolidFrameDefault = 0xFE646464;  // grey 100, 100, 100; alpha 255 stored as 254
constexpr Argb kDashedFrameDefault = 0x78000000; // black at alpha 120
constexpr Argb kRaisedDark = 0xA0000000;         // black at alpha 160
constexpr Argb kSunkenDark = 0xA8000000;         // black at alpha 168
constexpr Argb kBevelLight = 0xF5FFFFFF;         // white at alpha 245

// Example: (10, 20, 5, 4) becomes (10, 20, 4, 3), and a 1 × 1 rectangle becomes empty.
QRectF shrunkByOne(const RectF& rect)
{
    return QRectF(rect.x, rect.y, rect.width - 1.0, rect.height - 1.0);
}

// The solid, dashed and colour-valued frames all stroke through here, so they share the
// one-pixel-short rectangle.
void outline(Graphics& graphics, const RectF& rect, const QPen& pen)
{
    QPainterPath path;
    path.addRect(shrunkByOne(rect));
    graphics.strokePath(path, pen);
}

} // namespace

QBrush createSolidBrush(Argb colour)
{
    return QBrush(toQColor(colour));
}

QPen createPen(Argb colour, float width)
{
    QPen pen(toQColor(colour));
    pen.setWidthF(std::max(0.0f, width));
    // Flat caps end a line exactly at its end points, with no half-width overhang.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void fillRect(Graphics& graphics, const RectF& rect, Argb colour)
{
    graphics.fillRect(shrunkByOne(rect), createSolidBrush(colour));
}

void fillWholeRect(Graphics& graphics, const RectF& rect, Argb colour)
{
    Graphics::SaveGuard whole(graphics);
    // With no anti-aliasing the edges fall on whole pixels, so the first column and row are fully
    // covered, not half covered.
    graphics.setSmoothingMode(SmoothingMode::None);
    // Widening by one undoes fillRect's shrink: (0, 0, 320, 20) is filled as exactly (0, 0, 320,
    // 20).
    fillRect(graphics, {rect.x, rect.y, rect.width + 1, rect.height + 1}, colour);
}

void drawLine(Graphics& graphics, Argb colour, float x1, float y1, float x2, float y2, float width)
{
    graphics.drawLine(QPointF(x1, y1), QPointF(x2, y2), createPen(colour, width));
}

QPainterPath createRoundRectPath(const RectF& rect, int diameter, Qt::FillRule fillRule)
{
    // The right and bottom edges sit one pixel inside the rectangle, as in fillRect.
    const qreal right = rect.x + rect.width - 1.0;
    const qreal bottom = rect.y + rect.height - 1.0;
    QPainterPath path;
    if (diameter <= 0) {
        // Three lines plus closeSubpath make the fourth edge.
        path.moveTo(rect.x, rect.y);
        path.lineTo(right, rect.y);
        path.lineTo(right, bottom);
        path.lineTo(rect.x, bottom);
    } else {
        const qreal d = diameter;
        // GDI+ measures angles clockwise on screen, Qt counter-clockwise: both signs flip.
        const struct {
            qreal x, y, start;
        } arcs[] = {{rect.x, rect.y, 180},
                    {right - d, rect.y, 270},
                    {right - d, bottom - d, 0},
                    {rect.x, bottom - d, 90}};
        // Puts the start on the first arc; otherwise the first arcTo would join from the empty
        // path's (0, 0).
        path.arcMoveTo(QRectF(arcs[0].x, arcs[0].y, d, d), -arcs[0].start);
        // Each arcTo joins from the previous arc's end with a straight line, and these lines are
        // the straight sides.
        for (const auto& arc : arcs)
            path.arcTo(QRectF(arc.x, arc.y, d, d), -arc.start, -90);
    }
    path.closeSubpath();
    // Set last: on an empty path it would plant a move to (0, 0).
    path.setFillRule(fillRule);
    return path;
}

void fillRoundRect(Graphics& graphics, const RectF& rect, float diameter, Argb colour)
{
    // Example: a diameter of 6.9 becomes 6.
    graphics.fillPath(createRoundRectPath(rect, truncatePixel(diameter)), createSolidBrush(colour));
}

void fillGradientRect(Graphics& graphics, const RectF& rect, Argb start, Argb end, GradientMode mode)
{
    // An empty rectangle returns here, before a gradient of zero length could be built.
    if (rect.width <= 0 || rect.height <= 0)
        return;
    const QPointF from(rect.x, rect.y);
    // The gradient spans the full width or height while the fill stops one pixel short, so the
    // last painted row or column falls just before the end colour.
    const QPointF to = mode == GradientMode::Horizontal ? QPointF(rect.x + rect.width, rect.y)
                                                        : QPointF(rect.x, rect.y + rect.height);
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0.0, toQColor(start));
    gradient.setColorAt(1.0, toQColor(end));
    gradient.setSpread(QGradient::ReflectSpread);
    graphics.fillRect(shrunkByOne(rect), QBrush(gradient));
}

void drawFrame(Graphics& graphics, const RectF& rect, std::uint32_t style, std::optional<Argb> colour,
               float width)
{
    const float x = rect.x;
    const float y = rect.y;
    const float r = rect.x + rect.width - 1;
    const float b = rect.y + rect.height - 1;
    switch (style) {
    case kFrameNone:
        return;
    case kFrameRaised: {
        // The dark pen (top and left edges) uses the full width; the light pen (bottom and right
        // edges) uses half. A width of 2 gives pens of 2 and 1.
        const QPen dark = createPen(kRaisedDark, width);
        const QPen light = createPen(kBevelLight, width / 2);
        graphics.drawLine({x, y}, {r, y}, dark);
        graphics.drawLine({x, y}, {x, b}, dark);
        graphics.drawLine({x, b}, {r, b}, light);
        graphics.drawLine({r, y}, {r, b}, light);
        return;
    }
    case kFrameSunken: {
        const QPen light = createPen(kBevelLight, width / 2);
        const QPen dark = createPen(kSunkenDark, width);
        // The light top and left edges stop at r − 1 and b − 1, one pixel before the dark right
        // and bottom edges.
        graphics.drawLine({x, y}, {x + rect.width - 2, y}, light);
        graphics.drawLine({x, y}, {x, y + rect.height - 2}, light);
        graphics.drawLine({x, b}, {r, b}, dark);
        graphics.drawLine({r, y}, {r, y + rect.height - 2}, dark);
        return;
    }
    case kFrameSolid:
        outline(graphics, rect, createPen(colour.value_or(kSolidFrameDefault), width));
        return;
    case kFrameDashed: {
        QPen pen = createPen(colour.value_or(kDashedFrameDefault), width);
        pen.setDashPattern({3, 1}); // GDI+'s "dash": 3 on, 1 off, in pen widths
        outline(graphics, rect, pen);
        return;
    }
    default:
        // Example: a style of 0xFE00FF00 draws a solid green outline and ignores `colour`. The
        // values 0 to 4 always mean styles, so they can never act as colours.
        outline(graphics, rect, createPen(style, width));
        return;
    }
}

} // namespace kelvora::draw
