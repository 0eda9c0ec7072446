// Entering the QQ-style chat page: the editor's fixed content and the sample transcript a
// fresh page starts with (leaving it empties the transcript: clearTwoSidedLists).
#pragma once

#include "core/form.h"
#include "core/prompter.h"
#include "screen/workspace.h"

namespace kelvora::pages {

// The editor's fixed content, given once (controls that already exist keep their state): the
// notice entry, the boxes' defaults, the style names of both style boxes, the first tabs and
// the red-packet view's greeting and amount.
void declareQqEditor(core::Form& form);

// The page set-up of page type 16: nine sample items (the status bar's time, messages in
// styles 2 and 4, the shaded safety notice, a poke, an opened red packet, a receive notice,
// two voices), the rebuilt list view and a random avatar for "me" (and for the other side
// while its box is empty).
void setUpQqPage(screen::Workspace& workspace, core::Prompter& prompter);

} // namespace kelvora::pages
