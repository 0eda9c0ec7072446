// The editors of page types 5, 6, 8, 12, 13 and 14: their pages draw nothing but the bars, so
// these handlers only fill the fields.
#pragma once

#include "core/form.h"
#include "core/prompter.h"
#include "pages/choosers.h"
#include "screen/workspace.h"

namespace kelvora::pages {

// Gives every field of the six editors its first value, keeping those that exist.
void declareEditorOnlyFields(core::Form& form);

// Set-ups: the first values, and for 5 and 14 a random name, account and avatar.
void setUpEditorOnlyPage(screen::Workspace& workspace, core::Prompter& prompter);
void setUpProfileEditor5(screen::Workspace& workspace, core::Prompter& prompter);
void setUpProfileEditor14(screen::Workspace& workspace, core::Prompter& prompter);

// The "随机" buttons of 5 and 14: a name (nothing recomposed), an account, an avatar.
void randomProfileName(screen::Workspace& workspace, const QString& box);
void randomProfileAccount(screen::Workspace& workspace, const QString& box);
void randomProfileAvatar(screen::Workspace& workspace, const QString& box);
// "导入": a picture file into the picture box.
void importProfileAvatar(screen::Workspace& workspace, const QString& box, Choosers& choosers,
                         core::Prompter& prompter);

// The slider "滑块条2" of 6: its position as a share of its maximum, then "%", into "标签35".
void showTransferShare(core::Form& form);

} // namespace kelvora::pages
