// The Alipay-style chat page (17): the transcript from AlipayChatItems over the chosen
// background, scrolled, and the add-friend strip on top.
#pragma once

#include "draw/graphics.h"
#include "screen/page_context.h"

namespace kelvora::pages {

// Returns the content height (the running position after the last item).
int renderAlipayPage(draw::Graphics& graphics, const screen::PageContext& context);

} // namespace kelvora::pages
