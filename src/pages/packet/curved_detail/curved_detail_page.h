// The QQ red-packet detail with the curved header (page type 24): header, summary, the claimed
// shares and the balance note, scrolled under the title bar.
#pragma once

#include "draw/graphics.h"
#include "screen/page_context.h"

namespace kelvora::pages {

// Where the list of shares starts: the line under the summary.
inline constexpr int kClaimListTop = 625;
inline constexpr int kClaimRowHeight = 133;
inline constexpr int kFirstClaimBand = 20; // the grey band under the first share
inline constexpr int kClaimFooterHeight = 164;

// The top of share `index` (0-based).
int claimRowTop(int index);
// The page's content height with `claims` shares: 789 with none.
int curvedDetailContentHeight(int claims);

// The summary line: "领取n/c个，剩余r元" while fewer than the count field's shares are claimed,
// else "n个红包，已领完".
QString claimSummary(const screen::PageContext& context);

// Draws the page layer (the pipeline has moved it by the scroll) and returns its content height.
int renderCurvedDetailPage(draw::Graphics& graphics, const screen::PageContext& context);

} // namespace kelvora::pages
