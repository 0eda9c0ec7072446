// Colour helpers: byte order, the 254-alpha rule and the darkness test.
#include "draw/colour.h"

#include <algorithm>

namespace kelvora::draw {

Argb makeArgb(std::uint32_t bgr, int alpha)
{
    // Example: 0x000080FF (red FF, green 80, blue 00) with the default alpha becomes 0xFEFF8000.
    const std::uint32_t red = bgr & 0xFFu;
    const std::uint32_t green = (bgr >> 8) & 0xFFu;
    const std::uint32_t blue = (bgr >> 16) & 0xFFu;
    const int clamped = std::clamp(alpha, 0, 255);
    // 254 and 255 both become 254, so the two cannot be told apart afterwards.
    const std::uint32_t a = clamped == 255 ? 254u : static_cast<std::uint32_t>(clamped);
    return (a << 24) | (red << 16) | (green << 8) | blue;
}

ArgbParts splitArgb(Argb argb)
{
    return {static_cast<int>((argb >> 24) & 0xFFu), static_cast<int>((argb >> 16) & 0xFFu),
            static_cast<int>((argb >> 8) & 0xFFu), static_cast<int>(argb & 0xFFu)};
}

bool isDarkColour(Argb argb)
{
    const ArgbParts p = splitArgb(argb);
    // Uses the BT.601 luma weights. A grey of 191 counts as dark; a grey of 192 and white do not.
    return 0.299 * p.red + 0.587 * p.green + 0.114 * p.blue < 192.0;
}

} // namespace kelvora::draw
