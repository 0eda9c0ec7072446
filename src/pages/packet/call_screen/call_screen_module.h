// The incoming-call screen (22).
#pragma once

#include "screen/page_module.h"

namespace kelvora::pages {

extern const screen::PageModule kCallScreenPage;

} // namespace kelvora::pages
