// The QQ red-packet records with ranking (25).
#include "pages/packet/ranking_records/ranking_records_module.h"

#include "pages/packet/ranking_records/ranking_records_controls.h"
#include "pages/packet/ranking_records/ranking_records_lists.h"
#include "pages/packet/ranking_records/ranking_records_page.h"
#include "pages/packet/ranking_records/ranking_records_setup.h"
#include "pages/packet/red_packet_title_bars.h"

namespace kelvora::pages {

const screen::PageModule kRankingRecordsPage{
    .pageType = 25,
    .titleBar = {.base = screen::TitleBarBase::Blank, .draw = drawRedPacketRecordsBar},
    .renderer = renderRankingRecordsPage,
    .translatesByScroll = true,
    .bottomAboveSafeArea = true,
    .data = &kRankingRecordsData,
    .setUp = setUpRankingRecordsPage,
    .clearLists = clearRankingRecordsLists,
    .listControl = &ranking_records::kRecordList,
};

} // namespace kelvora::pages
