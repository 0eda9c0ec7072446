// The QQ-style chat's transcript (page types 16 and 21 share it): "me" is sender 1, the other side 2.
#pragma once

#include "pages/chat/two_sided_chat.h"

namespace kelvora::pages {

using QqLists = TwoSidedLists;

// How the workspace and scene files make, write and read these lists (key "qqItems").
extern const screen::PageDataKind kQqData;

// The transcript in a workspace or a page context.
template <typename Source> decltype(auto) qqLists(Source& source)
{
    return twoSidedLists(source, kQqData);
}

} // namespace kelvora::pages
