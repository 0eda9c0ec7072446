// The QQ red-packet detail editor on the main window (page tab "24"): the shares list
// "List_24" and its buttons, and the two avatar boxes. Each handler is what a button does;
// they talk to the user through the Prompter and the Choosers only.
#pragma once

#include "core/prompter.h"
#include "pages/choosers.h"
#include "pages/packet/curved_detail/curved_detail_lists.h"
#include "screen/workspace.h"

namespace kelvora::pages {

// The row of "List_24" for a share: name, time, amount, and "有数据" or "无数据" for its avatar.
QString claimListRow(const PacketClaim& claim);

// "刷新列表": one row per share, in order; the selection is cleared.
void refreshClaimList(screen::Workspace& workspace);

// "加入": a share from the next-share fields (picture box, name, time, amount) is appended,
// the list view rebuilt, the page recomposed.
void addClaim(screen::Workspace& workspace);
// "删除指定": the selected share is removed with its row and the page recomposed; without a
// selection the warning "您未选择项目!list_24" and nothing changes.
void deleteSelectedClaim(screen::Workspace& workspace, core::Prompter& prompter);
// "全部删除": every share goes; the list view is rebuilt and the page recomposed.
void deleteAllClaims(screen::Workspace& workspace, core::Prompter& prompter);

// "自己的红包" toggled: the page is recomposed so "继续发送" shows or goes at once.
void recomposeCurvedDetail(screen::Workspace& workspace);

// The avatar buttons of the sender ("导入", "随机") and of the next share ("载入", "随机"),
// each recomposing the page.
void importSenderAvatar(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter);
void randomSenderAvatar(screen::Workspace& workspace);
void importClaimAvatar(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter);
void randomClaimAvatar(screen::Workspace& workspace);

} // namespace kelvora::pages
