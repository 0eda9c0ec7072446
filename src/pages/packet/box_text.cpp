// Texts of the red-packet and call pages.
#include "pages/packet/box_text.h"

#include "draw/font.h"
#include "draw/text.h"

#include <algorithm>

namespace kelvora::pages::packet {

namespace {

// Every text drawn or measured here uses the font of this slot.
constexpr int kTextSlot = 1;

// Copies the style's alignments, flags and trimming into a format; size and colour go to the font
// and the draw call instead.
draw::StringFormat formatOf(const BoxText& style)
{
    draw::StringFormat format;
    format.alignment = style.alignment;
    format.lineAlignment = style.lineAlignment;
    format.flags = style.flags;
    format.trimming = style.trimming;
    return format;
}

} // namespace

void drawBoxText(draw::Graphics& graphics, const resources::FontTable& fonts, const QString& text,
                 const draw::RectF& box, const BoxText& style)
{
    draw::drawText(graphics, box, text, draw::makeFont(fonts, kTextSlot, style.size), style.colour,
                   formatOf(style));
}

void drawBoxAmount(draw::Graphics& graphics, const resources::FontTable& fonts, const QString& text,
                   const draw::RectF& box, const BoxText& style)
{
    // Same font and format as drawBoxText; only the drawing call differs.
    draw::drawAmountText(graphics, box, text, draw::makeFont(fonts, kTextSlot, style.size), style.colour,
                         formatOf(style));
}

float measureLineWidth(const resources::FontTable& fonts, const QString& text, qreal size)
{
    // Measured with a default format and an empty box; a failed measure counts as width 0.
    const draw::TextMeasure measure =
        draw::measureText(text, draw::makeFont(fonts, kTextSlot, size), draw::StringFormat{}, draw::RectF{});
    return measure.ok ? measure.bounds.width : 0;
}

QString fitLine(const resources::FontTable& fonts, const QString& text, qreal size, int maxWidth)
{
    // A negative room, as when a long amount leaves no space for a name, is raised to 0 before
    // fitting.
    return draw::fitTextToWidth(text, draw::makeFont(fonts, kTextSlot, size), draw::StringFormat{},
                                std::max(maxWidth, 0));
}

void drawCentredLine(draw::Graphics& graphics, const resources::FontTable& fonts, const QString& text,
                     const draw::RectF& box, const BoxText& style)
{
    // The margins come off both sides: a box 750 wide leaves 750 - 2 × 30 = 690 pixels for the
    // line.
    const int room = static_cast<int>(box.width) - 2 * kScreenMargin;
    drawBoxText(graphics, fonts, fitLine(fonts, text, style.size, room), box, style);
}

} // namespace kelvora::pages::packet
