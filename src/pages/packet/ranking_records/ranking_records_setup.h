// Entering and leaving the QQ red-packet records page: the editor's defaults, ten more sample
// records each time the page is entered, and emptying the list on leaving.
#pragma once

#include "core/form.h"
#include "core/prompter.h"
#include "screen/workspace.h"

namespace kelvora::pages {

// The editor's default texts and the received tab, given once (controls that already exist
// keep their state).
void declareRankingRecordsEditor(core::Form& form);

// The page set-up of page type 25: ten records by "Kelvora" on "2017-01-01 12:00:00" with
// random amounts of 0.01..50.00 appended, a random avatar, the ten amounts' sum as the total,
// the number of records as the packet count, and the list view rebuilt.
void setUpRankingRecordsPage(screen::Workspace& workspace, core::Prompter& prompter);

// Leaving the page: the records are dropped (the page switch empties "List_25").
void clearRankingRecordsLists(screen::Workspace& workspace);

} // namespace kelvora::pages
