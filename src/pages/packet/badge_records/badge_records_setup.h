// The red-packet records with type badges: the editor's defaults and the page's set-up.
#pragma once

#include "core/form.h"
#include "core/prompter.h"
#include "screen/workspace.h"

namespace kelvora::pages {

// Gives the editor's fields their first texts (each only while the Form lacks it).
void declareBadgeRecordsEditor(core::Form& form);

// Entering the page: the defaults, and a fresh random avatar; the records are kept.
void setUpBadgeRecordsPage(screen::Workspace& workspace, core::Prompter& prompter);

} // namespace kelvora::pages
