// The incoming-call screen (22).
#include "pages/packet/call_screen/call_screen_module.h"

#include "pages/packet/call_screen/call_screen_page.h"
#include "pages/packet/call_screen/call_screen_setup.h"

namespace kelvora::pages {

const screen::PageModule kCallScreenPage{
    .pageType = 22,
    .editorTab = 18,
    .barsHeight = 45,
    .titleBar = {.base = screen::TitleBarBase::Wallpaper,
                 .placement = screen::TitleBarPlacement::CallWallpaper},
    .renderer = renderCallScreenPage,
    .setUp = setUpCallScreenPage,
};

} // namespace kelvora::pages
