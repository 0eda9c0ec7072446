// The incoming-call editor: the label language and the wallpaper's picture and mode.
#pragma once

#include "core/prompter.h"
#include "pages/choosers.h"
#include "screen/workspace.h"

namespace kelvora::pages {

// "组合框21" chosen: the slide text becomes the language's (a typed one is discarded).
void chooseCallLanguage(screen::Workspace& workspace);
// "默认壁纸", "系统壁纸模式" or "联系人壁纸默认" clicked: the slide text is reset and the screen
// composed with the wallpaper the options now choose; "默认壁纸" unchecked without a chosen
// picture is checked again after a warning.
void chooseCallWallpaperOption(screen::Workspace& workspace, core::Prompter& prompter);
// "...": the file chosen in the open-file dialog becomes the wallpaper: its bytes go into the
// path box's picture and its path into the box's text, and "默认壁纸" is unchecked. A file
// that cannot be read (a folder, a device, one too large for a picture) changes nothing.
void pickCallWallpaper(screen::Workspace& workspace, Choosers& choosers);
// "锁定模式下" or "解锁模式下" clicked.
void chooseCallMode(screen::Workspace& workspace);

} // namespace kelvora::pages
