// The QQ red-packet detail with reactions (20).
#pragma once

#include "screen/page_module.h"

namespace kelvora::pages {

extern const screen::PageModule kReactionsDetailPage;

} // namespace kelvora::pages
