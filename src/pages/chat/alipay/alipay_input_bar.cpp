// The Alipay-style chat's input bar.
#include "pages/chat/alipay/alipay_input_bar.h"

#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/colour.h"

namespace kelvora::pages {

namespace {

// The row of the three buttons.
constexpr int kButtonTop = 22;
// This is the voice button's distance from the left edge and the plus button's distance from the
// right edge.
constexpr int kSideMargin = 11;

// Only the position of the rectangle is filled in, so the picture is drawn with its top-left
// corner at (x, y).
void drawPictureAt(draw::Graphics& graphics, const QImage& picture, float x, float y)
{
    draw::drawImageAt(graphics, picture, draw::RectF{x, y, 0, 0}, false);
}

} // namespace

void drawAlipayInputBar(draw::Graphics& graphics, const screen::PageContext& context)
{
    const int w = context.layers.input.width();
    const int h = context.layers.input.height();
    const draw::Argb edge = draw::makeArgb(0xC9C7C7); // 199, 199, 201
    draw::fillWholeRect(graphics, draw::makeRect(0, 0, w, h), draw::makeArgb(0xF6F5F5));
    // A one-pixel top edge is drawn in the same grey as the text box's outline.
    draw::drawLine(graphics, edge, 0, 0, static_cast<float>(w), 0);

    // Smoothing is switched on only now, after the flat fill and top line. The rounded box and the
    // button pictures drawn after it use it.
    graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);
    const QPainterPath box =
        draw::createRoundRectPath(draw::makeRect(87, 15, w - 249, 72), 18, Qt::WindingFill);
    graphics.fillPath(box, draw::createSolidBrush(draw::makeArgb(0xFFFFFF)));
    graphics.strokePath(box, draw::createPen(edge));

    drawPictureAt(graphics, context.pictures.picture(QStringLiteral("17\\Edit_Voice.png")), kSideMargin,
                  kButtonTop);
    const QImage plus = context.pictures.picture(QStringLiteral("17\\Edit_Plus.png"));
    // The plus button is right-aligned. With w = 750 and a 60-wide icon, p = 750 − 11 − 60 = 679,
    // and the emoji button ends 22 pixels left of p.
    const int p = w - kSideMargin - plus.width();
    drawPictureAt(graphics, plus, p, kButtonTop);
    const QImage expression = context.pictures.picture(QStringLiteral("17\\Edit_Expression.png"));
    drawPictureAt(graphics, expression, p - 22 - expression.width(), kButtonTop);
}

} // namespace kelvora::pages
