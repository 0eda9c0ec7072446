// The red-packet records editor's buttons: adding and deleting records, the user's avatar.
#pragma once

#include "core/prompter.h"
#include "pages/choosers.h"
#include "screen/workspace.h"

namespace kelvora::pages {

// "加入": appends a record of the new-record fields, or warns when one of them is empty.
void addBadgeRecord(screen::Workspace& workspace, core::Prompter& prompter);
// "删除": removes the selected record, or warns when none is selected.
void deleteBadgeRecord(screen::Workspace& workspace, core::Prompter& prompter);
// "导入" and "随机" of the user's avatar.
void importBadgeRecordsAvatar(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter);
void randomBadgeRecordsAvatar(screen::Workspace& workspace);

} // namespace kelvora::pages
