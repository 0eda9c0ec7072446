// The QQ red-packet records with type badges (19).
#pragma once

#include "screen/page_module.h"

namespace kelvora::pages {

extern const screen::PageModule kBadgeRecordsPage;

} // namespace kelvora::pages
