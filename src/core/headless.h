// Preparing the process environment for drawing without a display (the command-line renderer,
// tests, benchmarks).
#pragma once

namespace kelvora::core {

// Selects Qt's offscreen platform (always when `force`, else only when none is chosen) and,
// when the session has no runtime folder (CI, root), points Qt at a private one so it does not
// warn on every start. Call before creating the application object.
void prepareHeadlessEnvironment(bool force);

} // namespace kelvora::core
