// The incoming-call screen (22).
// The modules as the pipeline sees them; the pages fill them in as they are built.
#pragma once

#include "screen/page_module.h"

namespace kelvora::pages {

extern const screen::PageModule kCallScreenPage;

} // namespace kelvora::pages
