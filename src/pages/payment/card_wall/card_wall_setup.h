// The card wall's set-up and clearing.
#pragma once

#include "core/prompter.h"
#include "screen/workspace.h"

namespace kelvora::pages {

// The two default cards ("Q币" and "余额") with random amounts 0..999, the quick fill of the
// chosen item, the list view rebuilt.
void setUpCardWallPage(screen::Workspace& workspace, core::Prompter& prompter);
// Leaving the page: the cards go, as with "全部删除".
void clearCardWallLists(screen::Workspace& workspace);

} // namespace kelvora::pages
