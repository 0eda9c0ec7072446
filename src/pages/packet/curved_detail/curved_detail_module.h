// The QQ red-packet detail with the curved header (24).
// The modules as the pipeline sees them; the pages fill them in as they are built.
#pragma once

#include "screen/page_module.h"

namespace kelvora::pages {

extern const screen::PageModule kCurvedDetailPage;

} // namespace kelvora::pages
