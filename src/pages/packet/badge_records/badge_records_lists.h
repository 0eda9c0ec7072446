// The red-packet records with type badges: the page's own record list.
#pragma once

#include "screen/page_context.h"
#include "screen/page_data.h"
#include "screen/workspace.h"

#include <QString>
#include <vector>

namespace kelvora::pages {

// The badge a record shows after its name.
enum BadgeType : int {
    kBadgeNone = 0,
    kBadgeCommand = 1,  // "令": a "口令红包"
    kBadgeGroup = 2,    // "拼"
    kBadgeGrouping = 4, // "拼中"
};

struct BadgedPacketRecord {
    QString name;
    QString date;
    int type = kBadgeNone; // a sum of BadgeType values
    QString amount;        // as typed; shown followed by "元"

    bool operator==(const BadgedPacketRecord&) const = default;
};

struct BadgeRecordLists : screen::PageDataOf<BadgeRecordLists> {
    std::vector<BadgedPacketRecord> records;

    bool operator==(const BadgeRecordLists&) const = default;
};

// How the workspace and scene files make, write and read the list ("badgedPacketRecords").
extern const screen::PageDataKind kBadgeRecordData;

inline BadgeRecordLists& badgeRecordLists(screen::Workspace& workspace)
{
    return workspace.data.get<BadgeRecordLists>(kBadgeRecordData);
}
inline const BadgeRecordLists& badgeRecordLists(const screen::PageContext& context)
{
    return context.data.read<BadgeRecordLists>(kBadgeRecordData);
}

} // namespace kelvora::pages
