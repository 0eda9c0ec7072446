// The QQ red-packet detail's list: the shares claimed from the packet, in order.
#pragma once

#include "screen/page_context.h"
#include "screen/page_data.h"
#include "screen/workspace.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace kelvora::pages {

struct PacketClaim {
    QByteArray avatar; // picture file bytes; may be empty
    QString name;
    QString time;   // free text under the name
    QString amount; // as typed, shown followed by "元"

    bool operator==(const PacketClaim&) const = default;
};

struct CurvedDetailLists : screen::PageDataOf<CurvedDetailLists> {
    std::vector<PacketClaim> claims;

    bool operator==(const CurvedDetailLists&) const = default;
};

// How the workspace and scene files make, write and read this list.
extern const screen::PageDataKind kCurvedDetailData;

inline CurvedDetailLists& curvedDetailLists(screen::Workspace& workspace)
{
    return workspace.data.get<CurvedDetailLists>(kCurvedDetailData);
}
inline const CurvedDetailLists& curvedDetailLists(const screen::PageContext& context)
{
    return context.data.read<CurvedDetailLists>(kCurvedDetailData);
}

} // namespace kelvora::pages
