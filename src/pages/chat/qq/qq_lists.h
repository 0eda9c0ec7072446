// The QQ-style chat's transcript (page types 16 and 21 share it): "me" is sender 1, the other side 2.
#pragma once

#include "pages/chat/chat_records.h"
#include "screen/page_context.h"
#include "screen/page_data.h"
#include "screen/workspace.h"

#include <vector>

namespace kelvora::pages {

struct QqLists : screen::PageDataOf<QqLists> {
    std::vector<ChatItem> items;

    bool operator==(const QqLists&) const = default;
};

// How the workspace and scene files make, write and read these lists (key "qqItems").
extern const screen::PageDataKind kQqData;

inline QqLists& qqLists(screen::Workspace& workspace)
{
    return workspace.data.get<QqLists>(kQqData);
}
inline const QqLists& qqLists(const screen::Workspace& workspace)
{
    return workspace.data.read<QqLists>(kQqData);
}
inline const QqLists& qqLists(const screen::PageContext& context)
{
    return context.data.read<QqLists>(kQqData);
}

} // namespace kelvora::pages
