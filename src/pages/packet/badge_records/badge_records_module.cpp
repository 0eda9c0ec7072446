// The QQ red-packet records with type badges (19).
#include "pages/packet/badge_records/badge_records_module.h"
#include "screen/title_bar_drawers.h"

namespace kelvora::pages {

const screen::PageModule kBadgeRecordsPage{
    .pageType = 19,
    .editorTab = 16,
    .titleBar = {.base = screen::TitleBarBase::Stored,
                 .pictureNumber = 19,
                 .draw = screen::title_bar::drawQqRedPacketYear},
};

} // namespace kelvora::pages
