// The QQ red-packet detail with reactions (20).
#include "pages/packet/reactions_detail/reactions_detail_module.h"

#include "pages/packet/reactions_detail/reactions_detail_controls.h"
#include "pages/packet/reactions_detail/reactions_detail_lists.h"
#include "pages/packet/reactions_detail/reactions_detail_page.h"
#include "pages/packet/reactions_detail/reactions_detail_setup.h"
#include "pages/packet/red_packet_title_bars.h"

namespace kelvora::pages {

const screen::PageModule kReactionsDetailPage{
    .pageType = 20,
    .titleBar = {.base = screen::TitleBarBase::Stored, .pictureNumber = 20, .draw = drawRedPacketYearBar},
    .renderer = renderReactionsDetailPage,
    .bottomAboveSafeArea = true,
    .data = &kReactionClaimData,
    .setUp = setUpReactionsDetailPage,
    .clearLists = clearReactionsDetailLists,
    .listControl = &reactions_detail::kShareList,
};

} // namespace kelvora::pages
