// Entering and leaving the WeChat-style chat page: the editor's fixed content, the sample
// transcript a fresh page starts with, and emptying the lists on leaving.
#pragma once

#include "core/form.h"
#include "core/prompter.h"
#include "screen/workspace.h"

namespace kelvora::pages {

// The editor's fixed content, given once (controls that already exist keep their state):
// the notice combo's entry, the grey hints of the greeting and packet-notice boxes (kept in
// their tags), the first tab, and the chat header.
void declareWeChatEditor(core::Form& form);

// The page set-up of page type 1: two users (the owner "[自己]" and "Kelvora", with random
// avatars, the owner selected), a random unread count, four sample items (the status bar's
// time as a notice, two messages and a 60-second voice message), the rebuilt list view and
// single chat. The page switch composes afterwards.
void setUpWeChatPage(screen::Workspace& workspace, core::Prompter& prompter);

// Leaving the page: the transcript and the participants are dropped (the page switch empties
// "列表框1").
void clearWeChatLists(screen::Workspace& workspace);

} // namespace kelvora::pages
