// PageLists: the data lists of the pages (chat users and items, bill entries, cards…), one
// member per page family. Pages that own a list add its record type here.
#pragma once

#include "core/chat_records.h"

#include <vector>

namespace kelvora::core {

struct PageLists {
    // Page type 1: the transcript and its participants (user 1 is the owner).
    std::vector<ChatItem> weChatItems;
    std::vector<ChatUser> weChatUsers;

    bool operator==(const PageLists&) const = default;
};

} // namespace kelvora::core
