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
    return screen::PageCatalogue({
        &kWeChatChatPage,      &kQqChatPage,          &kQqPacketViewPage,     &kAlipayChatPage,
        &kLikesPage,           &kTransferDetailsPage, &kTransferDetailsPage4, &kBillDetailsPage,
        &kBankTransferPage,    &kBankTransferPage10,  &kBankTransferPage11,   &kBillListPage,
        &kTransferReceiptPage, &kPaymentSuccessPage,  &kCardWallPage,         &kEditorOnlyPage5,
        &kEditorOnlyPage6,     &kEditorOnlyPage8,     &kEditorOnlyPage12,     &kEditorOnlyPage13,
        &kEditorOnlyPage14,    &kWalletPage,          &kCardWalletPage,       &kCurvedDetailPage,
        &kRankingRecordsPage,  &kBadgeRecordsPage,    &kReactionsDetailPage,  &kCallScreenPage,
    });
}

} // namespace kelvora::pages
