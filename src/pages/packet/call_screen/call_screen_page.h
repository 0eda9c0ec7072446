// The incoming-call screen (page type 22): the wallpaper, the lock screen's frosted slide bar
// or the unlocked screen's decline and answer buttons, the remind and message buttons and the
// caller.
#pragma once

#include "draw/graphics.h"
#include "screen/page_context.h"

namespace kelvora::pages {

// Draws the page layer; the page does not scroll (returns 0).
int renderCallScreenPage(draw::Graphics& graphics, const screen::PageContext& context);

} // namespace kelvora::pages
