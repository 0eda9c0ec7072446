// The red-packet detail with reactions: the editor's defaults, the page's set-up and
// clearing.
#pragma once

#include "core/form.h"
#include "core/prompter.h"
#include "screen/workspace.h"

namespace kelvora::pages {

// Gives the editor's fields their first texts and choices (each only while the Form lacks
// it).
void declareReactionsDetailEditor(core::Form& form);

// Entering the page: the defaults and fresh random avatars for the sender and a new share;
// the shares are kept.
void setUpReactionsDetailPage(screen::Workspace& workspace, core::Prompter& prompter);

// Leaving the page: the shares go.
void clearReactionsDetailLists(screen::Workspace& workspace);

} // namespace kelvora::pages
