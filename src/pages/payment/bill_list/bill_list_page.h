// The bill list page (15): the month's bill entries scrolling under a fixed "本月" band.
#pragma once

#include "draw/graphics.h"
#include "screen/page_context.h"

namespace kelvora::pages {

namespace bill_list {

inline constexpr int kBandHeight = 71;   // reserved above the first entry
inline constexpr int kEntryHeight = 140; // one entry, its separator on the next entry's top row

// The top of entry `index` (0-based) in content pixels, before scrolling.
inline int entryTop(int index)
{
    return kBandHeight + index * kEntryHeight;
}

// The height of the content of `count` entries: the band alone when there are none, else down
// to the last entry's separator, that row included.
inline int contentHeight(int count)
{
    return count == 0 ? kBandHeight : entryTop(count - 1) + kEntryHeight + 1;
}

} // namespace bill_list

// Draws page 15 and returns its content height (bill_list::contentHeight).
int renderBillListPage(draw::Graphics& graphics, const screen::PageContext& context);

} // namespace kelvora::pages
