// The drawing state a title bar drawer gets: one graphics over the base picture and the page
// context, with helpers for pictures, fonts and the centred rich-text title.
#pragma once

#include "draw/colour.h"
#include "draw/font.h"
#include "draw/graphics.h"
#include "draw/string_format.h"
#include "screen/page_context.h"

namespace kelvora::screen::title_bar {

// The drawing state the groups share: one graphics over the base picture and one string
// format whose alignments the groups change as they go.
struct Canvas {
    draw::Graphics& graphics;
    const PageContext& context;
    draw::StringFormat format; // starts with default flags and centre alignment
    int width = 0;             // W: the bars layer's width
    int height = 0;            // H: the bars layer's height

    QImage picture(const QString& path) const { return context.pictures.picture(path); }
    draw::Font font(int slot, qreal em) const { return draw::makeFont(context.fonts, slot, em); }
    // `text` in `colour` laid into `at` by the current format.
    void drawText(const QString& text, const draw::Font& font, draw::Argb colour, const draw::RectF& at);
    // `picture` at its own size, its top left corner at (x, y).
    void drawPicture(const QImage& picture, float x, float y);
    // A white text with its emoji tags, centred across the bar: measured from its stripped form
    // and drawn into (W / 2 − mw / 2, y, mw + 2, mh). A title wider than `room` (when not 0) is
    // shortened with "..." to one line of `room`, centred the same way.
    void drawRichTitle(const QString& text, const draw::Font& font, int y, bool singleLine, int room = 0);
};

// The width a centred title may take between the side elements of a bar `barWidth` wide:
// the left one ends at `leftEnd`, the right one starts at `rightStart`.
int titleRoom(int barWidth, float leftEnd, float rightStart);

} // namespace kelvora::screen::title_bar
