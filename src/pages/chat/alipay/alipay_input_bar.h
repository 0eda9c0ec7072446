// The Alipay-style chat's input bar: a grey bar with a rounded text box between the voice
// button on the left and the emoji and plus buttons on the right.
#pragma once

#include "draw/graphics.h"
#include "screen/page_context.h"

namespace kelvora::pages {

void drawAlipayInputBar(draw::Graphics& graphics, const screen::PageContext& context);

} // namespace kelvora::pages
