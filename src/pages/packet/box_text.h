// Texts of the red-packet and call pages: one line in a box, in the font of slot 1 at a
// given size, aligned in the box as the page says.
#pragma once

#include "draw/colour.h"
#include "draw/graphics.h"
#include "draw/rect.h"
#include "draw/string_format.h"
#include "resources/font_table.h"

#include <QString>
#include <cstdint>

namespace kelvora::pages::packet {

using draw::StringAlignment;

struct BoxText {
    qreal size = 0;
    draw::Argb colour = 0;
    StringAlignment alignment = StringAlignment::Near;       // horizontal
    StringAlignment lineAlignment = StringAlignment::Center; // vertical
    int flags = 0;                                           // draw::StringFormatFlag values
    draw::StringTrimming trimming = draw::StringTrimming::Character;
};

// A colour written as 0xRRGGBB, opaque as the pages' colours are (alpha 254) unless an alpha
// is given.
inline draw::Argb rgb(std::uint32_t rrggbb, int alpha = 255)
{
    const std::uint32_t bgr = ((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16);
    return draw::makeArgb(bgr, alpha);
}

// Draws `text` in `box` with the font of slot 1.
void drawBoxText(draw::Graphics& graphics, const resources::FontTable& fonts, const QString& text,
                 const draw::RectF& box, const BoxText& style);

// Draws an amount in `box` as drawBoxText does, shrunk to the box's width (draw::drawAmountText):
// never cut, never shortened.
void drawBoxAmount(draw::Graphics& graphics, const resources::FontTable& fonts, const QString& text,
                   const draw::RectF& box, const BoxText& style);

// The width `text` takes in the font of slot 1 at `size`, laid out without limits.
float measureLineWidth(const resources::FontTable& fonts, const QString& text, qreal size);

// `text` shortened with "..." to fit one line of `maxWidth` in the font of slot 1 at `size`.
QString fitLine(const resources::FontTable& fonts, const QString& text, qreal size, int maxWidth);

// How far a centred line stays from the screen's sides.
constexpr int kScreenMargin = 30;

// A centred single line (a caller's name, a greeting, a sender) kept between the screen's
// margins: `box` spans the screen, and `text` is shortened with "..." to the room the margins
// leave. A line that fits is drawn as it is.
void drawCentredLine(draw::Graphics& graphics, const resources::FontTable& fonts, const QString& text,
                     const draw::RectF& box, const BoxText& style);

} // namespace kelvora::pages::packet
