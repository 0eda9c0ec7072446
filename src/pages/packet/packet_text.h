// Drawing helpers the QQ red-packet pages share: texts placed by a point and an alignment
// (colours come from box_text.h's rgb()), and the grey balance note ("收到的红包已存入余额" /
// "余额使用") under the list.
#pragma once

#include "draw/font.h"
#include "draw/graphics.h"
#include "draw/string_format.h"
#include "pages/packet/box_text.h"
#include "resources/font_table.h"

#include <QString>

namespace kelvora::pages::packet {

// Regular text of font slot 1 at `size` pixels, the one face these pages write with.
draw::Font pageFont(const resources::FontTable& fonts, qreal size);

// How a text sits on its point: horizontally left from it, centred on it or ending at it;
// vertically its top at it or its middle on it.
enum class Anchor { Left, Centre, Right };
enum class Line { Top, Middle };

// `text` drawn into a zero-size layout box at (x, y) with the anchor's alignments: one line,
// never wrapped or clipped.
void drawAnchored(draw::Graphics& graphics, const QString& text, const draw::Font& font, draw::Argb colour,
                  float x, float y, Anchor anchor, Line line = Line::Middle);

// The width `text` takes drawn with drawAnchored.
float anchoredWidth(const QString& text, const draw::Font& font);
// Its measured width and height.
QSizeF anchoredSize(const QString& text, const draw::Font& font);

// `text` drawn left from `left` on the centre line `y`, shortened with "..." when it would reach
// past `limit` (where the row's right-hand text starts, less a gap): a long name never runs
// into the amount beside it.
void drawLeftBefore(draw::Graphics& graphics, const QString& text, const draw::Font& font, draw::Argb colour,
                    float left, float y, float limit);

// A 1-px line of the pages' separator grey (DEDEDE) from (x1, y) to (x2, y).
void drawSeparator(draw::Graphics& graphics, float x1, float x2, float y);

// "收到的红包已存入余额" in black followed by "余额使用" in red, the pair centred across
// `width` on the centre line `y`, at 30 px.
void drawBalanceNote(draw::Graphics& graphics, const resources::FontTable& fonts, int width, float y);

} // namespace kelvora::pages::packet
