// The bill list's editor: the entry fields, the list view "list_15" and its buttons. None of
// the handlers composes: the page shows a change at the next composition.
#pragma once

#include "core/form.h"
#include "core/prompter.h"
#include "pages/choosers.h"
#include "pages/payment/bill_list/bill_list_lists.h"
#include "screen/workspace.h"

#include <QString>

namespace kelvora::pages {

// The editor's fixed content, given once (controls that already exist keep their state): the
// day and level choices, and the sample time, amount and note.
void declareBillListEditor(core::Form& form);

// The row of "list_15" showing `entry`: day, time, "有数据"/"无数据" for the avatar, the
// level's short name, amount and note.
QString billListRow(const BillEntry& entry);

// "加入项目": appends the entry the editors describe (with the avatar only when the picture
// box holds one) and its row, then puts a new random avatar into the picture box.
void addBillEntry(screen::Workspace& workspace);
// A row of "list_15" chosen: the editors show that entry (nothing when the row is stale).
void showSelectedBillEntry(screen::Workspace& workspace);
// "设置项目": the selected entry takes the editors' values (its avatar only when the picture
// box holds one); without a valid selection a warning and no change.
void setBillEntry(screen::Workspace& workspace, core::Prompter& prompter);
// "删除项目": removes the selected entry and its row; without a valid selection a warning.
void deleteBillEntry(screen::Workspace& workspace, core::Prompter& prompter);
// "全部删除项目": after the user confirms, empties the bill and "list_15".
void deleteAllBillEntries(screen::Workspace& workspace, core::Prompter& prompter);

// "随机" and "导入" beside the picture box.
void randomBillAvatar(screen::Workspace& workspace);
void importBillAvatar(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter);

} // namespace kelvora::pages
