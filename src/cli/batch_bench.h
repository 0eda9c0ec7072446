// bench --batch N: screens per second of a batch render, with one worker and with all.
#pragma once

#include "cli/commands.h"
#include "screen/workspace.h"

namespace kelvora::cli {

// Renders `copies` copies of the workspace's scene as one batch with one worker, then with
// one worker per core (each run loading the shared archive afresh, as a new process would),
// and prints both rates as JSON. The pictures go to a temporary folder.
int benchBatch(const screen::Workspace& workspace, int copies, CommandIo io);

} // namespace kelvora::cli
