// Entering and leaving the bill list page.
#pragma once

#include "core/prompter.h"
#include "screen/workspace.h"

namespace kelvora::pages {

// The page set-up of page type 15: the editor's fixed content, a random avatar, then ten
// entries added from the editors, each followed by a new random avatar (so they differ only
// in their avatars).
void setUpBillListPage(screen::Workspace& workspace, core::Prompter& prompter);

// Leaving the page: the bill is dropped (the page switch empties "list_15").
void clearBillLists(screen::Workspace& workspace);

} // namespace kelvora::pages
