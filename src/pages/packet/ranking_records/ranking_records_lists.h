// The QQ red-packet records page's list: the packets received or sent, in order.
#pragma once

#include "screen/page_context.h"
#include "screen/page_data.h"
#include "screen/workspace.h"

#include <QString>
#include <vector>

namespace kelvora::pages {

struct PacketRecord {
    QString name;   // the other person
    QString date;   // free text under the name
    QString amount; // shown as money text followed by "元"

    bool operator==(const PacketRecord&) const = default;
};

struct RankingRecordsLists : screen::PageDataOf<RankingRecordsLists> {
    std::vector<PacketRecord> records;

    bool operator==(const RankingRecordsLists&) const = default;
};

// How the workspace and scene files make, write and read this list.
extern const screen::PageDataKind kRankingRecordsData;

inline RankingRecordsLists& rankingRecordsLists(screen::Workspace& workspace)
{
    return workspace.data.get<RankingRecordsLists>(kRankingRecordsData);
}
inline const RankingRecordsLists& rankingRecordsLists(const screen::PageContext& context)
{
    return context.data.read<RankingRecordsLists>(kRankingRecordsData);
}

} // namespace kelvora::pages
