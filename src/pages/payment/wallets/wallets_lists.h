// The bank-card wallets' lists: one for page 23, one for page 26.
#pragma once

#include "screen/page_context.h"
#include "screen/page_data.h"
#include "screen/workspace.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace kelvora::pages {

struct BankCard {
    QByteArray icon; // the bank's picture file bytes
    QString bank;
    QString kind; // "储蓄卡" or "信用卡"
    QString tail; // last digits of the card number

    bool operator==(const BankCard&) const = default;
};

struct WalletLists : screen::PageDataOf<WalletLists> {
    std::vector<BankCard> wallet23;
    std::vector<BankCard> wallet26;

    std::vector<BankCard>& of(int pageType) { return pageType == 26 ? wallet26 : wallet23; }
    bool operator==(const WalletLists&) const = default;
};

// How the workspace and scene files make, write and read the lists (keys "wallet23Cards",
// "wallet26Cards").
extern const screen::PageDataKind kWalletData;

inline WalletLists& walletLists(screen::Workspace& workspace)
{
    return workspace.data.get<WalletLists>(kWalletData);
}
inline const WalletLists& walletLists(const screen::PageContext& context)
{
    return context.data.read<WalletLists>(kWalletData);
}

} // namespace kelvora::pages
