// The QQ-style chat's input bar, sharp and blurred.
#include "pages/chat/qq/qq_input_bar.h"

#include "draw/canvas_bitmaps.h"
#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/colour.h"

namespace kelvora::pages {

namespace {

// The row of buttons starts here, and each button is centred in the part of the bar below this
// line.
constexpr int kButtonRowTop = 70;
// qqButtonGap assumes this width, but each drawing step uses the picture's real width.
constexpr int kButtonWidth = 45;
constexpr float kInputBarBlurScale = 0.13f;

} // namespace

void drawQqInputBar(draw::Graphics& graphics, const screen::PageContext& context)
{
    const int w = context.layers.input.width();
    const int h = context.layers.input.height();
    draw::fillWholeRect(graphics, draw::makeRect(0, 0, w, h), draw::makeArgb(0xF1EDEB)); // 235, 237, 241
    draw::fillRoundRect(graphics, draw::makeRect(17, 12, context.screen().width() - 34, 58), 6,
                        draw::makeArgb(0xFFFFFF));

    // The buttons are centred in the part of the bar below the text box.
    const int gap = qqButtonGap(w);
    float x = kQqButtonMargin;
    for (int n = 1; n <= kQqButtonCount; ++n) {
        const QImage button = context.pictures.picture(QStringLiteral("16_21\\tub\\%1.png").arg(n));
        draw::drawImageAt(
            graphics, button,
            draw::RectF{x, kButtonRowTop + (h - kButtonRowTop) / 2.0f - button.height() / 2.0f, 0, 0}, false);
        // The next x is truncated to a whole pixel, so each button lands on a pixel boundary.
        x = static_cast<float>(draw::truncatePixel(x + static_cast<float>(button.width() + gap)));
    }
}

void drawBlurredQqInputBar(draw::Graphics& graphics, const screen::PageContext& context)
{
    const int w = context.layers.input.width();
    const int h = context.layers.input.height();
    QImage bar = draw::createCanvasBitmap(w, h);
    {
        // The inner scope ends barGraphics, so the sharp bar is fully painted before the bitmap is
        // scaled.
        draw::Graphics barGraphics(bar);
        drawQqInputBar(barGraphics, context);
    }
    // Shrinking to 0.13 and stretching back blurs the bar; for example, a 750-px bar becomes about
    // 97 px wide.
    const QImage small = draw::scaleImage(bar, kInputBarBlurScale);
    draw::drawImageRect(graphics, small, draw::makeRect(0, 0, w + 8, h + 8));
    // Black at alpha 150 darkens the blurred copy.
    draw::fillWholeRect(graphics, draw::makeRect(0, 0, w, h), draw::makeArgb(0x000000, 150));
}

int qqButtonGap(int width)
{
    return (width - 2 * kQqButtonMargin - kQqButtonCount * kButtonWidth) / (kQqButtonCount - 1);
}

} // namespace kelvora::pages
