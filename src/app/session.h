// What every window of the editor works on: the workspace (model, lists, layers), and the
// two ways handlers reach the user (message boxes and choosers).
#pragma once

#include "core/prompter.h"
#include "pages/choosers.h"
#include "screen/workspace.h"

namespace kelvora::app {

struct Session {
    screen::Workspace& workspace;
    core::Prompter& prompter;
    pages::Choosers& choosers;
};

} // namespace kelvora::app
