// The list of editor tabs.
#include "app/tabs/editor_tab_list.h"

#include "app/tabs/alipay/alipay_tab.h"
#include "app/tabs/badge_records/badge_records_tab.h"
#include "app/tabs/bank_card_details/bank_card_details_tab.h"
#include "app/tabs/bank_transfer/bank_transfer_tab.h"
#include "app/tabs/bill_list/bill_list_tab.h"
#include "app/tabs/call_screen/call_screen_tab.h"
#include "app/tabs/card_wall/card_wall_tab.h"
#include "app/tabs/curved_detail/curved_detail_tab.h"
#include "app/tabs/editor_only/editor_only_tabs.h"
#include "app/tabs/likes/likes_tab.h"
#include "app/tabs/qq/qq_tab.h"
#include "app/tabs/ranking_records/ranking_records_tab.h"
#include "app/tabs/reactions_detail/reactions_detail_tab.h"
#include "app/tabs/transfer/transfer_tab.h"
#include "app/tabs/transfer_details/transfer_details_tab.h"
#include "app/tabs/transfer_receipt/transfer_receipt_tab.h"
#include "app/tabs/wallets/wallet_tab.h"
#include "app/tabs/wechat/wechat_tab.h"

#include <algorithm>

namespace kelvora::app {

namespace {

// One instantiation per tab class gives a plain function matching EditorTabMaker. It passes no
// parent, so the tab gets its constructor's default parent and the caller owns the returned
// pointer.
template <typename Tab> EditorTab* make(const Session& session, FormBinder& binder)
{
    return new Tab(session, binder);
}

// The page whose editor each tab is; the pages sharing it (4, 11, 21) name that page. The
// payment success screen (28) has nothing to edit.
const EditorTabEntry kTabs[] = {
    {1, make<WeChatTab>},          {2, make<TransferReceiptTab>},
    {3, make<TransferDetailsTab>}, {5, make<ProfileTab5>},
    {6, make<IncomeTab6>},         {7, make<BankTransferTab>},
    {8, make<AmountsTab8>},        {9, make<CardWallTab>},
    {10, make<TransferTab>},       {12, make<BalanceTab12>},
    {13, make<BalanceTab13>},      {14, make<ProfileTab14>},
    {15, make<BillListTab>},       {16, make<QqTab>},
    {17, make<AlipayTab>},         {18, make<BankCardDetailsTab>},
    {19, make<BadgeRecordsTab>},   {20, make<ReactionsDetailTab>},
    {22, make<CallScreenTab>},     {23, make<WalletTab23>},
    {24, make<CurvedDetailTab>},   {25, make<RankingRecordsTab>},
    {26, make<WalletTab26>},       {27, make<LikesTab>},
};

} // namespace

// The span views the static array, so it stays valid for the whole program. Entries come in the
// array's order, ascending by page type, with gaps at 4, 11, 21 and 28.
std::span<const EditorTabEntry> editorTabEntries()
{
    return kTabs;
}

// A linear search where the first match wins, so a repeated page type would hide the later entry.
// Example: 24 gives make<CurvedDetailTab>, and 11, which has no entry, gives null.
EditorTabMaker editorTabMaker(int pageType)
{
    const auto entry =
        std::ranges::find_if(kTabs, [pageType](const EditorTabEntry& e) { return e.pageType == pageType; });
    return entry == std::end(kTabs) ? nullptr : entry->make;
}

} // namespace kelvora::app
