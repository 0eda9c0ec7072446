// The WeChat-style chat's input bar: the stored bar picture stretched across the layer by its
// middle column.
#pragma once

#include "draw/graphics.h"
#include "screen/page_context.h"

namespace kelvora::pages {

void drawWeChatInputBar(draw::Graphics& graphics, const screen::PageContext& context);

} // namespace kelvora::pages
