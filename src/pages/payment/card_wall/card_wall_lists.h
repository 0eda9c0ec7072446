// The card wall's list: one coloured card per entry (coins, balance, bank cards).
#pragma once

#include "screen/page_context.h"
#include "screen/page_data.h"
#include "screen/workspace.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace kelvora::pages {

struct WalletCard {
    QByteArray icon;         // the picture file's bytes, drawn at the card's left
    QString name;            // after the icon
    std::uint32_t colour{0}; // the card's fill, ARGB
    QString amount;          // at the right
    QString unit;            // after the amount and a blank; empty for bank cards

    bool operator==(const WalletCard&) const = default;
};

struct CardWallLists : screen::PageDataOf<CardWallLists> {
    std::vector<WalletCard> cards;

    bool operator==(const CardWallLists&) const = default;
};

// How the workspace and scene files make, write and read the list (key "cardWall").
extern const screen::PageDataKind kCardWallData;

inline CardWallLists& cardWallLists(screen::Workspace& workspace)
{
    return workspace.data.get<CardWallLists>(kCardWallData);
}
inline const CardWallLists& cardWallLists(const screen::PageContext& context)
{
    return context.data.read<CardWallLists>(kCardWallData);
}

} // namespace kelvora::pages
