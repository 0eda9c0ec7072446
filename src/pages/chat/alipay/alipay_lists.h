// The Alipay-style chat's transcript (page type 17): "me" is sender 1, the other side 2.
#pragma once

#include "pages/chat/two_sided_chat.h"

namespace kelvora::pages {

using AlipayLists = TwoSidedLists;

// How the workspace and scene files make, write and read these lists (key "alipayChatItems").
extern const screen::PageDataKind kAlipayData;

// The transcript in a workspace or a page context.
template <typename Source> decltype(auto) alipayLists(Source& source)
{
    return twoSidedLists(source, kAlipayData);
}

} // namespace kelvora::pages
