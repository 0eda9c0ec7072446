// The red-packet detail editor: adding and deleting shares, the checks when the share count
// or the remaining amount lose focus, the "口令红包" box and the avatars.
#pragma once

#include "core/prompter.h"
#include "pages/choosers.h"
#include "screen/workspace.h"

#include <QString>

namespace kelvora::pages {

// Where the avatar decode failure asks the user to write.
inline const QString kReactionsContact = QStringLiteral("kelvora@example.com");

// "加入": appends a share of the new-share fields (warns when one is empty; refuses an
// avatar that does not decode), then raises the share count to the shares when it is lower.
void addReactionClaim(screen::Workspace& workspace, core::Prompter& prompter);
// "删除": removes the selected share, or warns when none is selected.
void deleteReactionClaim(screen::Workspace& workspace, core::Prompter& prompter);
// "编辑框99" lost focus: no fewer shares than have been claimed; the remaining amount is
// disabled when all are claimed.
void checkReactionShareCount(screen::Workspace& workspace, core::Prompter& prompter);
// "编辑框100" lost focus: no more left than the total.
void checkReactionRemaining(screen::Workspace& workspace, core::Prompter& prompter);
// "选择框12" clicked: the title shows "口令红包" while checked, the typed title kept aside.
void toggleCommandPacket(screen::Workspace& workspace);
// "导入" and "随机" of the sender's avatar and of the new share's.
void importReactionSenderAvatar(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter);
void randomReactionSenderAvatar(screen::Workspace& workspace);
void importReactionShareAvatar(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter);
void randomReactionShareAvatar(screen::Workspace& workspace);

} // namespace kelvora::pages
