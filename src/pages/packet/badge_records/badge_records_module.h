// The QQ red-packet records with type badges (19).
// The modules as the pipeline sees them; the pages fill them in as they are built.
#pragma once

#include "screen/page_module.h"

namespace kelvora::pages {

extern const screen::PageModule kBadgeRecordsPage;

} // namespace kelvora::pages
