// The transfer receipt's editor: who received, the amount and the two times.
#pragma once

#include "core/form.h"
#include "core/prompter.h"
#include "screen/workspace.h"

namespace kelvora::pages {

// The editor's fixed content, given once (controls that already exist keep their state):
// "自己收钱" chosen (the name hidden), the sample name and amount.
void declareTransferReceiptEditor(core::Form& form);

// The page set-up of page type 2: the editor's content and both times from now.
void setUpTransferReceiptPage(screen::Workspace& workspace, core::Prompter& prompter);

// "取现在转收款操作时间": the transfer time is now, the receipt time 30 to 90 seconds later;
// the screen is composed again.
void fillTransferReceiptTimes(screen::Workspace& workspace);

// The two receiver choices; the other party's name shows only while they received. Each
// composes the screen again.
void chooseOwnReceipt(screen::Workspace& workspace);
void chooseOtherReceipt(screen::Workspace& workspace);

} // namespace kelvora::pages
