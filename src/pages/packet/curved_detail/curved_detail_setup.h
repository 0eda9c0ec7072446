// Entering and leaving the QQ red-packet detail page: the editor's defaults, the twenty sample
// shares a fresh page starts with, and emptying the list on leaving.
#pragma once

#include "core/form.h"
#include "core/prompter.h"
#include "screen/workspace.h"

namespace kelvora::pages {

// The editor's default texts, given once (controls that already exist keep their state).
void declareCurvedDetailEditor(core::Form& form);

// The page set-up of page type 24: twenty shares by "Tamsenio" at "12:00:00" with random
// avatars and random amounts of 0.01..50.00, their sum as the total, 20 as the share count,
// random avatars for the sender and the next share, and the list view rebuilt.
void setUpCurvedDetailPage(screen::Workspace& workspace, core::Prompter& prompter);

// Leaving the page: the shares are dropped (the page switch empties "List_24").
void clearCurvedDetailLists(screen::Workspace& workspace);

} // namespace kelvora::pages
