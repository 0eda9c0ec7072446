// The QQ red-packet records with ranking (25).
#include "pages/packet/ranking_records/ranking_records_module.h"
#include "screen/title_bar_drawers.h"

namespace kelvora::pages {

const screen::PageModule kRankingRecordsPage{
    .pageType = 25,
    .editorTab = 21,
    .titleBar = {.base = screen::TitleBarBase::Blank, .draw = screen::title_bar::drawRedPacketRecordsBar},
    .translatesByScroll = true,
};

} // namespace kelvora::pages
