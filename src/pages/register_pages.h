// Hands every page library's renderer and set-up to the page table. The program and the
// command-line tool call this once at start-up, before anything composes.
#pragma once

namespace kelvora::pages {

void registerPages();

} // namespace kelvora::pages
