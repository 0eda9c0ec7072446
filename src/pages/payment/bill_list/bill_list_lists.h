// The bill list's records: one BillEntry per row of the monthly bill, kept while page 15 is
// the current page.
#pragma once

#include "screen/page_context.h"
#include "screen/page_data.h"
#include "screen/workspace.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace kelvora::pages {

// Membership badge levels: 0 shows no badge, 1..4 the four metals.
inline constexpr int kBillLevelNone = 0;
inline constexpr int kBillLevelHighest = 4;

struct BillEntry {
    QString day;        // the day heading ("今天")
    QString time;       // the time below it ("12:00")
    int level = 0;      // membership badge, kBillLevelNone..kBillLevelHighest
    QByteArray picture; // the avatar picture file's bytes; empty: no avatar and no badge
    QString amount;     // as typed, sign and decimals kept ("+520.00")
    QString note;

    bool operator==(const BillEntry&) const = default;
};

struct BillLists : screen::PageDataOf<BillLists> {
    std::vector<BillEntry> entries;

    bool operator==(const BillLists&) const = default;
};

// How the workspace and scene files make, write and read the bill.
extern const screen::PageDataKind kBillData;

inline BillLists& billLists(screen::Workspace& workspace)
{
    return workspace.data.get<BillLists>(kBillData);
}
inline const BillLists& billLists(const screen::Workspace& workspace)
{
    return workspace.data.read<BillLists>(kBillData);
}
inline const BillLists& billLists(const screen::PageContext& context)
{
    return context.data.read<BillLists>(kBillData);
}

} // namespace kelvora::pages
