// The list of page modules.
#include "pages/page_list.h"

#include "pages/chat/alipay/alipay_module.h"
#include "pages/chat/likes/likes_module.h"
#include "pages/chat/qq/qq_module.h"
#include "pages/chat/wechat/wechat_module.h"
#include "pages/packet/badge_records/badge_records_module.h"
#include "pages/packet/call_screen/call_screen_module.h"
#include "pages/packet/curved_detail/curved_detail_module.h"
#include "pages/packet/ranking_records/ranking_records_module.h"
#include "pages/packet/reactions_detail/reactions_detail_module.h"
#include "pages/payment/bank_transfer/bank_transfer_module.h"
#include "pages/payment/bill_list/bill_list_module.h"
#include "pages/payment/card_wall/card_wall_module.h"
#include "pages/payment/transfer_details/transfer_details_module.h"
#include "pages/payment/transfer_receipt/transfer_receipt_module.h"
#include "pages/payment/wallets/wallets_module.h"

namespace kelvora::pages {

screen::PageCatalogue pageCatalogue()
{
    // In the order of the editor's tabs ("选择夹3", whose index scene files keep): a page that
    // shows another page's editor (editorOf) shares that page's tab wherever it stands here.
    return screen::PageCatalogue({
        &kWeChatChatPage,     &kTransferDetailsPage, &kTransferDetailsPage4,
        &kEditorOnlyPage5,    &kEditorOnlyPage6,     &kTransferReceiptPage,
        &kBankTransferPage,   &kEditorOnlyPage8,     &kCardWallPage,
        &kBankTransferPage10, &kBankTransferPage11,  &kEditorOnlyPage12,
        &kEditorOnlyPage13,   &kEditorOnlyPage14,    &kBillListPage,
        &kQqChatPage,         &kQqPacketViewPage,    &kAlipayChatPage,
        &kBillDetailsPage,    &kBadgeRecordsPage,    &kReactionsDetailPage,
        &kCallScreenPage,     &kWalletPage,          &kCurvedDetailPage,
        &kRankingRecordsPage, &kCardWalletPage,      &kLikesPage,
        &kPaymentSuccessPage,
    });
}

} // namespace kelvora::pages
