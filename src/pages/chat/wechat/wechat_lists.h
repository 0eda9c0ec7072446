// The WeChat-style chat's lists: the transcript and its participants (user 1 is the owner).
#pragma once

#include "pages/chat/chat_records.h"
#include "screen/page_context.h"
#include "screen/page_data.h"
#include "screen/workspace.h"

#include <vector>

namespace kelvora::pages {

struct WeChatLists : screen::PageDataOf<WeChatLists> {
    std::vector<ChatItem> items;
    std::vector<ChatUser> users;

    bool operator==(const WeChatLists&) const = default;
};

// How the workspace and scene files make, write and read these lists.
extern const screen::PageDataKind kWeChatData;

inline WeChatLists& weChatLists(screen::Workspace& workspace)
{
    return workspace.data.get<WeChatLists>(kWeChatData);
}
inline const WeChatLists& weChatLists(const screen::Workspace& workspace)
{
    return workspace.data.read<WeChatLists>(kWeChatData);
}
inline const WeChatLists& weChatLists(const screen::PageContext& context)
{
    return context.data.read<WeChatLists>(kWeChatData);
}

} // namespace kelvora::pages
