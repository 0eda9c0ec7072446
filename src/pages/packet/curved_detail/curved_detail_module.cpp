// The QQ red-packet detail with the curved header (24).
#include "pages/packet/curved_detail/curved_detail_module.h"

#include "pages/packet/curved_detail/curved_detail_controls.h"
#include "pages/packet/curved_detail/curved_detail_lists.h"
#include "pages/packet/curved_detail/curved_detail_page.h"
#include "pages/packet/curved_detail/curved_detail_setup.h"
#include "pages/packet/red_packet_title_bars.h"

namespace kelvora::pages {

const screen::PageModule kCurvedDetailPage{
    .pageType = 24,
    .titleBar = {.base = screen::TitleBarBase::Blank, .draw = drawRedPacketDetailBar},
    .renderer = renderCurvedDetailPage,
    .translatesByScroll = true,
    .data = &kCurvedDetailData,
    .setUp = setUpCurvedDetailPage,
    .clearLists = clearCurvedDetailLists,
    .listControl = &curved_detail::kClaimList,
};

} // namespace kelvora::pages
