// The red-packet detail with reactions (page type 20): the red header with the amount and
// sender, the claim summary, the claimed shares with their badges and the fixed reaction bar.
#pragma once

#include "draw/graphics.h"
#include "screen/page_context.h"

namespace kelvora::pages {

// Draws the page layer; returns the content height.
int renderReactionsDetailPage(draw::Graphics& graphics, const screen::PageContext& context);

} // namespace kelvora::pages
