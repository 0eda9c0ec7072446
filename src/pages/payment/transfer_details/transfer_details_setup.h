// The transfer-details editors' initial contents, the pages' set-ups and the editors' buttons.
#pragma once

#include "core/form.h"
#include "core/prompter.h"
#include "pages/choosers.h"
#include "screen/workspace.h"

namespace kelvora::pages {

// The editors' fixed contents (choices, sample texts, captions), for controls not yet made.
void declareTransferDetailsEditor(core::Form& form);
void declareBankCardDetailsEditor(core::Form& form);

// Pages 3 and 4: the payment fields show on page 4 only; then a fresh avatar, account, name
// and time.
void setUpTransferDetailsPage(screen::Workspace& workspace, core::Prompter& prompter);
// Page 18: fresh times and the bank emblem.
void setUpBankCardDetailsPage(screen::Workspace& workspace, core::Prompter& prompter);

// The buttons of pages 3 and 4.
void transferDetailsSmartTime(screen::Workspace& workspace);
void transferDetailsRandomName(screen::Workspace& workspace);
void transferDetailsRandomAccount(screen::Workspace& workspace);
void transferDetailsRandomAvatar(screen::Workspace& workspace);
void transferDetailsImportAvatar(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter);

// The buttons of page 18.
void bankCardDetailsSmartTime(screen::Workspace& workspace);
void bankCardDetailsProgressTimes(screen::Workspace& workspace);
void bankCardDetailsImportIcon(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter);

} // namespace kelvora::pages
