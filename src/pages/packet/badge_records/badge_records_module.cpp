// The QQ red-packet records with type badges (19).
#include "pages/packet/badge_records/badge_records_module.h"

#include "pages/packet/badge_records/badge_records_lists.h"
#include "pages/packet/badge_records/badge_records_page.h"
#include "pages/packet/badge_records/badge_records_setup.h"
#include "pages/packet/red_packet_title_bars.h"

namespace kelvora::pages {

// The records stay when the page is left: no clearing.
const screen::PageModule kBadgeRecordsPage{
    .pageType = 19,
    .titleBar = {.base = screen::TitleBarBase::Stored, .pictureNumber = 19, .draw = drawRedPacketYearBar},
    .renderer = renderBadgeRecordsPage,
    .bottomAboveSafeArea = true,
    .data = &kBadgeRecordData,
    .setUp = setUpBadgeRecordsPage,
};

} // namespace kelvora::pages
