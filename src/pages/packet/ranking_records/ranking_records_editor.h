// The QQ red-packet records editor on the main window (page tab "25"): the records list
// "List_25" and its buttons, the tabs and the avatar box. Each handler is what a button
// does; they talk to the user through the Prompter and the Choosers only.
#pragma once

#include "core/prompter.h"
#include "pages/choosers.h"
#include "pages/packet/ranking_records/ranking_records_lists.h"
#include "screen/workspace.h"

namespace kelvora::pages {

// The row of "List_25" for a record: name, date, amount.
QString recordListRow(const PacketRecord& record);

// "刷新列表": one row per record, in order; the selection is cleared.
void refreshRecordList(screen::Workspace& workspace);

// "加入": a record from the next-record fields is appended, the list view rebuilt, the page
// recomposed.
void addRecord(screen::Workspace& workspace);
// "删除指定": the selected record is removed with its row and the page recomposed; without a
// selection the warning "您未选择项目!list_25" and nothing changes.
void deleteSelectedRecord(screen::Workspace& workspace, core::Prompter& prompter);
// "全部删除": every record goes; the list view is rebuilt and the page recomposed.
void deleteAllRecords(screen::Workspace& workspace, core::Prompter& prompter);

// "我收到的" / "我发送的": that tab is shown; recomposes.
void showReceivedRecords(screen::Workspace& workspace);
void showSentRecords(screen::Workspace& workspace);

// The avatar's "导入" and "随机", each recomposing the page.
void importRecordsAvatar(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter);
void randomRecordsAvatar(screen::Workspace& workspace);

} // namespace kelvora::pages
