// The QQ-style chat page (16) and its red-packet view (21), reached from its editor.
// The modules as the pipeline sees them; the pages fill them in as they are built.
#pragma once

#include "screen/page_module.h"

namespace kelvora::pages {

extern const screen::PageModule kQqChatPage;
extern const screen::PageModule kQqPacketViewPage;

} // namespace kelvora::pages
