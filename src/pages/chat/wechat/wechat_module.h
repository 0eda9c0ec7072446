// The WeChat-style chat page (page type 1) as the pipeline sees it.
#pragma once

#include "screen/page_module.h"

namespace kelvora::pages {

extern const screen::PageModule kWeChatChatPage;

} // namespace kelvora::pages
