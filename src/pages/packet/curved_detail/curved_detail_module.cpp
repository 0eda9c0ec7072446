// The QQ red-packet detail with the curved header (24).
#include "pages/packet/curved_detail/curved_detail_module.h"
#include "screen/title_bar_drawers.h"

namespace kelvora::pages {

const screen::PageModule kCurvedDetailPage{
    .pageType = 24,
    .editorTab = 20,
    .titleBar = {.base = screen::TitleBarBase::Blank, .draw = screen::title_bar::drawRedPacketDetailBar},
    .translatesByScroll = true,
};

} // namespace kelvora::pages
