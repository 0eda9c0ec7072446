// The QQ red-packet detail with the curved header (24).
#include "pages/packet/curved_detail/curved_detail_module.h"

#include "pages/packet/curved_detail/curved_detail_controls.h"
#include "pages/packet/curved_detail/curved_detail_lists.h"
#include "pages/packet/curved_detail/curved_detail_page.h"
#include "pages/packet/curved_detail/curved_detail_setup.h"
#include "pages/packet/red_packet_title_bars.h"

namespace kelvora::pages {

// The fields the page reads as numbers, amounts and times.
const editor::FieldCheck kCurvedDetailFields[] = {
    {&curved_detail::kTotal, editor::FieldKind::Amount, u"总金额"},
    {&curved_detail::kShareCount, editor::FieldKind::Count, u"红包个数"},
    {&curved_detail::kClaimTime, editor::FieldKind::Time, u"时间"},
    {&curved_detail::kClaimAmount, editor::FieldKind::Amount, u"金额"},
};

// This registers page type 24. The red-packet detail bar is drawn over a blank title-bar base.
// translatesByScroll lets the pipeline shift the layer, so the renderer and drawHeader draw in
// page coordinates. The shares are kept under kCurvedDetailData, set up with samples on entry and
// cleared on leaving. The total, count, time and amount fields are checked as the kinds listed
// above.
const screen::PageModule kCurvedDetailPage{
    .pageType = 24,
    .titleBar = {.base = screen::TitleBarBase::Blank, .draw = drawRedPacketDetailBar},
    .renderer = renderCurvedDetailPage,
    .translatesByScroll = true,
    .data = &kCurvedDetailData,
    .setUp = setUpCurvedDetailPage,
    .clearLists = clearCurvedDetailLists,
    .listControl = &curved_detail::kClaimList,
    .fieldChecks = kCurvedDetailFields,
};

} // namespace kelvora::pages
