// The Alipay transfer details (3, 4) and the bill details of 18.
#include "pages/payment/transfer_details/transfer_details_module.h"

#include "pages/payment/mock_up_notice.h"
#include "pages/payment/payment_title_bars.h"
#include "pages/payment/transfer_details/transfer_details_page.h"
#include "pages/payment/transfer_details/transfer_details_setup.h"

namespace kelvora::pages {

const screen::PageModule kTransferDetailsPage{
    .pageType = 3,
    .titleBar = {.base = screen::TitleBarBase::Blank, .draw = drawBillDetailBar},
    .statusBar = screen::StatusBarVariant::Black,
    .renderer = renderTransferDetailsPage,
    .setUp = setUpTransferDetailsPage,
};

const screen::PageModule kTransferDetailsPage4{
    .pageType = 4,
    .editorOf = 3,
    .titleBar = {.base = screen::TitleBarBase::Blank, .draw = drawBillDetailBar},
    .statusBar = screen::StatusBarVariant::Black,
    .renderer = renderTransferDetailsPage,
    .setUp = setUpTransferDetailsPage,
};

const screen::PageModule kBillDetailsPage{
    .pageType = 18,
    .titleBar = {.base = screen::TitleBarBase::Blank, .draw = drawBillDetailBar},
    .statusBar = screen::StatusBarVariant::Black,
    .renderer = renderTransferDetailsPage,
    .setUp = setUpBankCardDetailsPage,
    .notice = {kMockUpNotice, u"重要提示"},
};

} // namespace kelvora::pages
