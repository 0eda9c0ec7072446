// Colour helpers: editor colours (0x00BBGGRR) to the ARGB values every drawing call takes.
#pragma once

#include "draw/rect.h"

namespace kelvora::draw {

// An editor colour 0x00BBGGRR (red in the low byte) as ARGB 0xAARRGGBB. Red and blue swap
// places. An alpha of 255, or none, is stored as 254: the pages' colours were never fully
// opaque, and pixel values compared later depend on it. Any other alpha is kept; values
// outside 0..255 are clamped first. The top byte of `bgr` is ignored.
Argb makeArgb(std::uint32_t bgr, int alpha = 255);

struct ArgbParts {
    int alpha = 0;
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const ArgbParts&) const = default;
};

// The four bytes of an ARGB value, each 0..255.
ArgbParts splitArgb(Argb argb);

// True when the colour reads as dark under white text: 0.299 R + 0.587 G + 0.114 B < 192.
// The alpha byte plays no part.
bool isDarkColour(Argb argb);

} // namespace kelvora::draw
