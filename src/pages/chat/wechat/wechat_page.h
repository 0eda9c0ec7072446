// The WeChat-style chat page (page type 1): the transcript of WeChatItems over the page's
// background, in single or group chat.
#pragma once

#include "draw/graphics.h"
#include "screen/page_context.h"

namespace kelvora::pages {

// Draws the page layer: the background (fixed), then the items moved up by the scroll
// position. Returns the height of the content (the running position after the last item),
// from which the pipeline sets the scroll range. Items wholly outside the visible part are
// placed but not drawn.
int renderWeChatPage(draw::Graphics& graphics, const screen::PageContext& context);

} // namespace kelvora::pages
