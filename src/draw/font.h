// Font: a face family of the FontTable at an em size in layer pixels, regular or bold.
#pragma once

#include "resources/font_table.h"

namespace kelvora::draw {

enum class FontStyle { Regular = 0, Bold = 1 };

struct Font {
    const resources::FontFamily* family = nullptr;                 // borrowed from the FontTable
    const std::vector<resources::FontFamily>* fallbacks = nullptr; // likewise
    qreal emSize = 0; // the em size in layer pixels (fractions kept)
    FontStyle style = FontStyle::Regular;

    // A font of an empty slot is not valid: text drawn with it does not appear.
    bool isValid() const { return family != nullptr && family->regular && emSize > 0; }
    const resources::FontFace* primaryFace() const
    {
        return family ? family->face(style == FontStyle::Bold) : nullptr;
    }
};

inline Font makeFont(const resources::FontTable& table, int slot, qreal emSize,
                     FontStyle style = FontStyle::Regular)
{
    return Font{table.family(slot), &table.fallbacks(), emSize, style};
}

} // namespace kelvora::draw
