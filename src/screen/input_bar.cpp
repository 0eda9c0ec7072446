// The chat input bars: WeChat-style, QQ-style (also blurred behind the red-packet view) and
// Alipay-style.
#include "screen/input_bar.h"

#include "draw/canvas_bitmaps.h"
#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/colour.h"
#include "draw/nine_slice.h"

namespace kelvora::screen {

namespace {

// The input bar layer's height on the two bars whose pieces are laid out for it.
constexpr int kWeChatBarHeight = 100;
constexpr int kQqButtonRowTop = 70;
constexpr int kQqButtonWidth = 45;
constexpr float kQqBlurScale = 0.13f;

void drawPictureAt(draw::Graphics& graphics, const QImage& picture, float x, float y)
{
    draw::drawImageAt(graphics, picture, draw::RectF{x, y, 0, 0}, false);
}

} // namespace

// Only a 100-row strip is drawn, the edit box picture nine-sliced across the layer's width. The
// rest of a taller input layer (the safe area on a cut-out model) keeps what the layer already
// holds.
void drawWeChatInputBar(draw::Graphics& graphics, const PageContext& context)
{
    const QImage editBox = context.pictures.picture(QStringLiteral("1\\editbox.png"));
    draw::drawNineSlice(graphics, editBox,
                        draw::makeRect(0, 0, context.layers.input.width(), kWeChatBarHeight),
                        draw::makeRect(95, 0, 10, 100), 255, false);
}

// The text box starts at x 87 and is w − 249 wide, leaving 162 px on the right for the plus and
// expression icons; at w = 750 it spans 87..588.
void drawAlipayInputBar(draw::Graphics& graphics, const PageContext& context)
{
    const int w = context.layers.input.width();
    const int h = context.layers.input.height();
    const draw::Argb edge = draw::makeArgb(0xC9C7C7); // 199, 199, 201
    draw::fillRect(graphics, draw::makeRect(0, 0, w, h), draw::makeArgb(0xF6F5F5));
    draw::drawLine(graphics, edge, 0, 0, static_cast<float>(w), 0);

    // Smoothing is switched on so the rounded box's corners are anti-aliased, and it stays on in
    // `graphics` after this returns.
    graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);
    const QPainterPath box =
        draw::createRoundRectPath(draw::makeRect(87, 15, w - 249, 72), 18, Qt::WindingFill);
    graphics.fillPath(box, draw::createSolidBrush(draw::makeArgb(0xFFFFFF)));
    graphics.strokePath(box, draw::createPen(edge));

    drawPictureAt(graphics, context.pictures.picture(QStringLiteral("17\\Edit_Voice.png")), 11, 22);
    const QImage plus = context.pictures.picture(QStringLiteral("17\\Edit_Plus.png"));
    // `p` is the plus icon's left edge, 11 px in from the right; the expression icon sits 22 px
    // left of it.
    const int p = w - 11 - plus.width();
    drawPictureAt(graphics, plus, p, 22);
    const QImage expression = context.pictures.picture(QStringLiteral("17\\Edit_Expression.png"));
    drawPictureAt(graphics, expression, p - 22 - expression.width(), 22);
}

void drawQqInputBar(draw::Graphics& graphics, const PageContext& context)
{
    const int w = context.layers.input.width();
    const int h = context.layers.input.height();
    draw::fillRect(graphics, draw::makeRect(0, 0, w, h), draw::makeArgb(0xF1EDEB)); // 235, 237, 241
    // The box runs 17 px in from each side, from y 12 to y 70, which is where kQqButtonRowTop puts
    // the button row.
    draw::fillRoundRect(graphics, draw::makeRect(17, 12, context.screen().width() - 34, 58), 6,
                        draw::makeArgb(0xFFFFFF));

    // The buttons are centred in the part of the bar below the text box.
    const int gap = qqButtonGap(w);
    float x = kQqButtonMargin;
    for (int n = 1; n <= kQqButtonCount; ++n) {
        const QImage button = context.pictures.picture(QStringLiteral("16_21\\tub\\%1.png").arg(n));
        // Row top plus half the remaining height, minus half the picture: with h = 100, a button
        // is centred on y 85.
        drawPictureAt(graphics, button, x,
                      kQqButtonRowTop + (h - kQqButtonRowTop) / 2.0f - button.height() / 2.0f);
        // The step uses each picture's own width plus the gap, so the gap, computed for 45-px
        // buttons, spaces them evenly only when the pictures are that wide.
        x = static_cast<float>(draw::truncatePixel(x + static_cast<float>(button.width() + gap)));
    }
}

// The QQ bar, strongly blurred and darkened behind the red-packet view.
void drawBlurredQqInputBar(draw::Graphics& graphics, const PageContext& context)
{
    const int w = context.layers.input.width();
    const int h = context.layers.input.height();
    // The bar is drawn into its own bitmap; the inner block ends barGraphics before `bar` is read.
    QImage bar = draw::createCanvasBitmap(w, h);
    {
        draw::Graphics barGraphics(bar);
        drawQqInputBar(barGraphics, context);
    }
    // Shrinking to 0.13 (750 px becomes about 98) and stretching back blurs the bar. The extra 8
    // px push the soft right and bottom edges past the layer.
    const QImage small = draw::scaleImage(bar, kQqBlurScale);
    draw::drawImageRect(graphics, small, draw::makeRect(0, 0, w + 8, h + 8));
    // Black at alpha 150 darkens the blurred bar.
    draw::fillRect(graphics, draw::makeRect(0, 0, w + 1, h), draw::makeArgb(0x000000, 150));
}

// Integer division truncates: at 640 px, (640 − 52 − 270) / 5 = 318 / 5 = 63. A width below 322
// gives a negative gap.
int qqButtonGap(int width)
{
    return (width - 2 * kQqButtonMargin - kQqButtonCount * kQqButtonWidth) / (kQqButtonCount - 1);
}

} // namespace kelvora::screen
