// Text helpers shared by every page: measuring a text or a character range, shortening a
// title to a width with "...", drawing with an optional glow. All of them lay the text out
// with TextLayout, so measuring and drawing agree.
#pragma once

#include "draw/font.h"
#include "draw/rect.h"
#include "draw/string_format.h"

#include <QString>
#include <optional>
#include <vector>

namespace kelvora::draw {

class Graphics;

enum class TextEffect { None = 0, SoftGlow = 3, SharpGlow = 4 };

struct TextMeasure {
    bool ok = false; // false when the font is not valid (an empty slot)
    RectF bounds;
};

// The box `text` occupies laid out in `layout`.
TextMeasure measureText(const QString& text, const Font& font, const StringFormat& format,
                        const RectF& layout);

struct CharRangeMeasure {
    bool ok = false;
    RectF bounds;             // the union of `rects`
    std::vector<RectF> rects; // one per line the range touches, top to bottom (the region's rectangles)
};

// Where the UTF-16 range [first, first + length) lies when `text` is laid out in `layout`.
CharRangeMeasure measureCharRange(const QString& text, const Font& font, const StringFormat& format,
                                  int first, int length, const RectF& layout);

// `text` shortened to one line of `maxWidth`: unchanged when it fits (control characters
// dropped), otherwise its longest prefix that fits together with "..." after it (its first
// character and "..." when no character does: never the dots alone). "Fits" is decided as drawing into a box
// `maxWidth` wide with `format` decides it, padding included, so the result is never wrapped, trimmed or
// clipped.
QString fitTextToWidth(const QString& text, const Font& font, const StringFormat& format, int maxWidth);

// How small an amount may shrink to fit its room, as a share of its own size: past it the
// amount stays readable and wraps (or runs on) as a whole line instead.
constexpr qreal kShrinkFloor = 0.6;

// `font` at the size at which `text` fits one unwrapped line of `room` (padding included): its
// own size when it fits, otherwise smaller in proportion, never below `floor` of it. Amounts
// and numbers are never cut or shortened; this is how they make room.
Font shrinkToFit(const QString& text, const Font& font, qreal room, qreal floor = kShrinkFloor);

// Draws an amount as drawText does, shrunk (shrinkToFit) to the layout's width and moved down
// by what it lost above its baseline, so the baseline stays where the full size puts it.
void drawAmountText(Graphics& graphics, const RectF& layout, const QString& text, const Font& font,
                    Argb colour, const StringFormat& format, qreal floor = kShrinkFloor);

// Draws `text` in `layout` (its fields truncated to whole pixels) with a solid colour, after
// a halo for the glow effects. Without a glow colour the halo is white at alpha 85 around
// dark text and black at alpha 75 around light text.
void drawText(Graphics& graphics, const RectF& layout, const QString& text, const Font& font, Argb colour,
              const StringFormat& format, TextEffect effect = TextEffect::None,
              std::optional<Argb> glowColour = std::nullopt);

// The halo alone: the text drawn five times around its place into a bitmap, shrunk by
// `shrink` and enlarged back onto the target (3 blurs the halo, 1 keeps it sharp).
void drawGlowText(Graphics& graphics, const RectF& layout, const QString& text, const Font& font,
                  const StringFormat& format, Argb glowColour, int shrink);

} // namespace kelvora::draw
