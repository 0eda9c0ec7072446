// The bank-transfer editors' initial contents, the pages' set-ups and the editors' buttons.
#pragma once

#include "core/form.h"
#include "core/prompter.h"
#include "pages/choosers.h"
#include "screen/workspace.h"

namespace kelvora::pages {

// The editors' fixed contents (choices, sample texts, captions), for controls not yet made.
void declareBankTransferEditor(core::Form& form);
void declareTransferEditor(core::Form& form);

// Page 7: fresh progress times, the bank emblem, the fields of the chosen direction.
void setUpBankTransferPage(screen::Workspace& workspace, core::Prompter& prompter);
// Pages 10 and 11: the payment fields show on page 11 only; then a fresh time, avatar, name
// and account.
void setUpTransferPage(screen::Workspace& workspace, core::Prompter& prompter);

// Page 7's buttons and its direction chooser ("组合框2"): the fields that only paying to the
// bank uses show for that direction alone.
void bankTransferProgressTimes(screen::Workspace& workspace);
void bankTransferImportIcon(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter);
void showBankTransferDirection(core::Form& form);

// The buttons of pages 10 and 11. The random avatar goes into every picture box of the
// editors that show the same person.
void transferSmartTime(screen::Workspace& workspace);
void transferRandomName(screen::Workspace& workspace);
void transferRandomAccount(screen::Workspace& workspace);
void transferRandomAvatar(screen::Workspace& workspace);
// The random avatar into the boxes without redrawing (the page's set-up).
void shareRandomAvatar(screen::Workspace& workspace);
void transferImportAvatar(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter);

} // namespace kelvora::pages
