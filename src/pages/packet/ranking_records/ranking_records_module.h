// The QQ red-packet records with ranking (25).
// The modules as the pipeline sees them; the pages fill them in as they are built.
#pragma once

#include "screen/page_module.h"

namespace kelvora::pages {

extern const screen::PageModule kRankingRecordsPage;

} // namespace kelvora::pages
