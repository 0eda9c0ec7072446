// The incoming-call screen (22).
#include "pages/packet/call_screen/call_screen_module.h"

#include "pages/packet/call_screen/call_screen_controls.h"
#include "pages/packet/call_screen/call_screen_page.h"
#include "pages/packet/call_screen/call_screen_setup.h"
#include "pages/packet/call_screen/call_wallpaper.h"

namespace kelvora::pages {

namespace {

const screen::ChosenPicture kChosenPictures[] = {{&call_screen::kWallpaperPath, false}};

} // namespace

// The bars are the top of the wallpaper, so they keep their height without a device choice.
const screen::PageModule kCallScreenPage{
    .pageType = 22,
    .barsHeight = 45,
    .barsWithoutDevice = true,
    .titleBar = {.base = screen::TitleBarBase::Backdrop, .place = placeCallTitleBar},
    .renderer = renderCallScreenPage,
    .backdrop = callWallpaper,
    .setUp = setUpCallScreenPage,
    .chosenPictures = kChosenPictures,
};

} // namespace kelvora::pages
