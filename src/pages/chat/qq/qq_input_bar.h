// The QQ-style chat's input bar: a text box over a row of six buttons; behind the red-packet
// view the same bar strongly blurred and darkened.
#pragma once

#include "draw/graphics.h"
#include "screen/page_context.h"

namespace kelvora::pages {

void drawQqInputBar(draw::Graphics& graphics, const screen::PageContext& context);
void drawBlurredQqInputBar(draw::Graphics& graphics, const screen::PageContext& context);

inline constexpr int kQqButtonCount = 6;
inline constexpr int kQqButtonMargin = 26;

// The gap between the bar's six buttons on a bar `width` wide: the room left by two margins
// and six 45-px buttons, shared by five gaps, truncated (85 at 750 px).
int qqButtonGap(int width);

} // namespace kelvora::pages
