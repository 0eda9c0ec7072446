// The red-packet records with type badges (page type 19): the user's header, the received and
// sent tabs, the records with their badges and the fixed prompt bar.
#pragma once

#include "draw/graphics.h"
#include "screen/page_context.h"

namespace kelvora::pages {

// Draws the page layer; returns the content height (the last record's bottom plus the
// bottom bar).
int renderBadgeRecordsPage(draw::Graphics& graphics, const screen::PageContext& context);

} // namespace kelvora::pages
