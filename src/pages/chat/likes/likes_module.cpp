// The WeChat likes list (27).
#include "pages/chat/likes/likes_module.h"
#include "screen/title_bar_drawers.h"

namespace kelvora::pages {

const screen::PageModule kLikesPage{
    .pageType = 27,
    .editorTab = 23,
    .titleBar = {.base = screen::TitleBarBase::Blank, .draw = screen::title_bar::drawWeChatTop},
};

} // namespace kelvora::pages
