// The incoming-call screen: the editor's defaults and the page's set-up.
#pragma once

#include "core/form.h"
#include "core/prompter.h"
#include "screen/workspace.h"

namespace kelvora::pages {

// Gives the editor's fields their first texts and choices (each only while the Form lacks
// it): the lock screen, the default wallpaper, sharp.
void declareCallScreenEditor(core::Form& form);

// Entering the page: the defaults (the page switch then prepares the default wallpaper).
void setUpCallScreenPage(screen::Workspace& workspace, core::Prompter& prompter);

} // namespace kelvora::pages
