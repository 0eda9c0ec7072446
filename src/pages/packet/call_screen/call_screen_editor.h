// The incoming-call editor: the label language and the wallpaper's picture and mode.
#pragma once

#include "core/prompter.h"
#include "pages/choosers.h"
#include "screen/workspace.h"

namespace kelvora::pages {

// "组合框21" chosen: the slide text becomes the language's (a typed one is discarded).
void chooseCallLanguage(screen::Workspace& workspace);
// "默认壁纸", "系统壁纸模式" or "联系人壁纸默认" clicked: the slide text is reset, and the
// wallpaper prepared again from the default picture or the chosen file; without a chosen
// file the default is checked again after a warning and the wallpaper stays.
void chooseCallWallpaperOption(screen::Workspace& workspace, core::Prompter& prompter);
// "...": a picture file chosen in the open-file dialog becomes the wallpaper.
void pickCallWallpaper(screen::Workspace& workspace, Choosers& choosers);
// "锁定模式下" or "解锁模式下" clicked.
void chooseCallMode(screen::Workspace& workspace);

} // namespace kelvora::pages
