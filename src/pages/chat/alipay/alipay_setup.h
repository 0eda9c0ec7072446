// Entering the Alipay-style chat page: the editor's fixed content and the sample transcript a
// fresh page starts with (leaving it empties the transcript: clearTwoSidedLists).
#pragma once

#include "core/form.h"
#include "core/prompter.h"
#include "screen/workspace.h"

namespace kelvora::pages {

// The editor's fixed content, given once (controls that already exist keep their state).
void declareAlipayEditor(core::Form& form);

// The page set-up of page type 17: eight sample items (two times, the other side's greeting,
// two notices, a request for a red packet, a transfer of 66666.00 and the two-colour notice),
// the rebuilt list view and a random avatar for "me" (and for the other side while its box is
// empty).
void setUpAlipayPage(screen::Workspace& workspace, core::Prompter& prompter);

} // namespace kelvora::pages
