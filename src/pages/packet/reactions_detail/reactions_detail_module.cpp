// The QQ red-packet detail with reactions (20).
#include "pages/packet/reactions_detail/reactions_detail_module.h"

#include "pages/packet/reactions_detail/reactions_detail_controls.h"
#include "pages/packet/reactions_detail/reactions_detail_lists.h"
#include "pages/packet/reactions_detail/reactions_detail_page.h"
#include "pages/packet/reactions_detail/reactions_detail_setup.h"
#include "pages/packet/red_packet_title_bars.h"

namespace kelvora::pages {

// The fields the page reads as numbers, amounts and times.
const editor::FieldCheck kReactionsDetailFields[] = {
    {&reactions_detail::kTotalAmount, editor::FieldKind::Amount, u"红包总金额"},
    {&reactions_detail::kShareCount, editor::FieldKind::Count, u"红包总个数"},
    {&reactions_detail::kRemaining, editor::FieldKind::Amount, u"剩余金额"},
    {&reactions_detail::kHeartCount, editor::FieldKind::Count, u"爱心数"},
    {&reactions_detail::kBrokenHeartCount, editor::FieldKind::Count, u"心碎数"},
    {&reactions_detail::kNewTime, editor::FieldKind::Time, u"日期"},
    {&reactions_detail::kNewAmount, editor::FieldKind::Amount, u"金额"},
};

// Registers page type 20. It ties together the stored title-bar picture 20 with
// drawRedPacketYearBar over it, the renderer, kReactionClaimData for writing and reading the
// claims, set-up on entry, and clearing of the claims. It also names List_20 as the page's list
// control and lists the seven field checks above. Those checks treat the total and the remaining
// as amounts, the share, heart and broken-heart counts as counts, and the new share's time as a
// time.
const screen::PageModule kReactionsDetailPage{
    .pageType = 20,
    .titleBar = {.base = screen::TitleBarBase::Stored, .pictureNumber = 20, .draw = drawRedPacketYearBar},
    .renderer = renderReactionsDetailPage,
    .bottomAboveSafeArea = true,
    .data = &kReactionClaimData,
    .setUp = setUpReactionsDetailPage,
    .clearLists = clearReactionsDetailLists,
    .listControl = &reactions_detail::kShareList,
    .fieldChecks = kReactionsDetailFields,
};

} // namespace kelvora::pages
