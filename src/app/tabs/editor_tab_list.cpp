// The list of editor tabs.
#include "app/tabs/editor_tab_list.h"

#include "app/tabs/alipay/alipay_tab.h"
#include "app/tabs/badge_records/badge_records_tab.h"
#include "app/tabs/bank_card_details/bank_card_details_tab.h"
#include "app/tabs/bank_transfer/bank_transfer_tab.h"
#include "app/tabs/bill_list/bill_list_tab.h"
#include "app/tabs/call_screen/call_screen_tab.h"
#include "app/tabs/card_wall/card_wall_tab.h"
#include "app/tabs/card_wall/editor_only_tabs.h"
#include "app/tabs/curved_detail/curved_detail_tab.h"
#include "app/tabs/likes/likes_tab.h"
#include "app/tabs/qq/qq_tab.h"
#include "app/tabs/ranking_records/ranking_records_tab.h"
#include "app/tabs/reactions_detail/reactions_detail_tab.h"
#include "app/tabs/transfer/transfer_tab.h"
#include "app/tabs/transfer_details/transfer_details_tab.h"
#include "app/tabs/transfer_receipt/transfer_receipt_tab.h"
#include "app/tabs/wallets/wallet_tab.h"
#include "app/tabs/wechat/wechat_tab.h"

namespace kelvora::app {

namespace {

template <typename Tab> EditorTab* make(const Session& session, FormBinder& binder)
{
    return new Tab(session, binder);
}

// Tab i of "选择夹3", titled with the page types whose editor it holds.
const EditorTabEntry kTabs[] = {
    {u"1", make<WeChatTab>},            // 0
    {u"3/4", make<TransferDetailsTab>}, // 1
    {u"5", make<ProfileTab5>},          // 2
    {u"6", make<IncomeTab6>},           // 3
    {u"2", make<TransferReceiptTab>},   // 4
    {u"7", make<BankTransferTab>},      // 5
    {u"8", make<AmountsTab8>},          // 6
    {u"9", make<CardWallTab>},          // 7
    {u"10/11", make<TransferTab>},      // 8
    {u"12", make<BalanceTab12>},        // 9
    {u"13", make<BalanceTab13>},        // 10
    {u"14", make<ProfileTab14>},        // 11
    {u"15", make<BillListTab>},         // 12
    {u"16", make<QqTab>},               // 13 (and 21)
    {u"17", make<AlipayTab>},           // 14
    {u"18", make<BankCardDetailsTab>},  // 15
    {u"19", make<BadgeRecordsTab>},     // 16
    {u"20", make<ReactionsDetailTab>},  // 17
    {u"22", make<CallScreenTab>},       // 18
    {u"23", make<WalletTab23>},         // 19
    {u"24", make<CurvedDetailTab>},     // 20
    {u"25", make<RankingRecordsTab>},   // 21
    {u"26", make<WalletTab26>},         // 22
    {u"27", make<LikesTab>},            // 23
    {u"28"},                            // 24
};

} // namespace

std::span<const EditorTabEntry> editorTabEntries()
{
    return kTabs;
}

} // namespace kelvora::app
