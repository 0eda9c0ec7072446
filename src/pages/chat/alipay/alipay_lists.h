// The Alipay-style chat's transcript (page type 17): "me" is sender 1, the other side 2.
#pragma once

#include "pages/chat/chat_records.h"
#include "screen/page_context.h"
#include "screen/page_data.h"
#include "screen/workspace.h"

#include <vector>

namespace kelvora::pages {

struct AlipayLists : screen::PageDataOf<AlipayLists> {
    std::vector<ChatItem> items;

    bool operator==(const AlipayLists&) const = default;
};

// How the workspace and scene files make, write and read these lists (key "alipayChatItems").
extern const screen::PageDataKind kAlipayData;

inline AlipayLists& alipayLists(screen::Workspace& workspace)
{
    return workspace.data.get<AlipayLists>(kAlipayData);
}
inline const AlipayLists& alipayLists(const screen::Workspace& workspace)
{
    return workspace.data.read<AlipayLists>(kAlipayData);
}
inline const AlipayLists& alipayLists(const screen::PageContext& context)
{
    return context.data.read<AlipayLists>(kAlipayData);
}

} // namespace kelvora::pages
