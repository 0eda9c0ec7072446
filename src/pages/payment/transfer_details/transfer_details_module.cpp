// The Alipay transfer details (3, 4) and the bill details of 18.
#include "pages/payment/transfer_details/transfer_details_module.h"

#include "pages/payment/mock_up_notice.h"
#include "pages/payment/payment_title_bars.h"
#include "pages/payment/transfer_details/transfer_details_controls.h"
#include "pages/payment/transfer_details/transfer_details_page.h"
#include "pages/payment/transfer_details/transfer_details_setup.h"

namespace kelvora::pages {

// The fields the page reads as numbers, amounts and times.
const editor::FieldCheck kTransferDetailsFields[] = {
    {&transfer_details::kAmount, editor::FieldKind::Amount, u"头部金额"},
    {&transfer_details::kCreated, editor::FieldKind::DateTime, u"创建时间"},
};

// Page 3 gets a blank base with the detail bar, a black status bar and the shared renderer. The
// page reads its amount and creation time as an amount and a date-time, so those two fields are
// checked.
const screen::PageModule kTransferDetailsPage{
    .pageType = 3,
    .titleBar = {.base = screen::TitleBarBase::Blank, .draw = drawBillDetailBar},
    .statusBar = screen::StatusBarVariant::Black,
    .renderer = renderTransferDetailsPage,
    .setUp = setUpTransferDetailsPage,
    .fieldChecks = kTransferDetailsFields,
};

// Page 4 uses page 3's editor and shares its bar, renderer and set-up, and it lists no field
// checks. The renderer tells the two apart by page type: page 3's amount gets "+", any other type
// "-".
const screen::PageModule kTransferDetailsPage4{
    .pageType = 4,
    .editorOf = 3,
    .titleBar = {.base = screen::TitleBarBase::Blank, .draw = drawBillDetailBar},
    .statusBar = screen::StatusBarVariant::Black,
    .renderer = renderTransferDetailsPage,
    .setUp = setUpTransferDetailsPage,
};

// The fields the page reads as numbers, amounts and times.
const editor::FieldCheck kBillDetailsFields[] = {
    {&transfer_details::bank_card::kAmount, editor::FieldKind::Amount, u"交易金额"},
    {&transfer_details::bank_card::kCreated, editor::FieldKind::DateTime, u"创建时间"},
    {&transfer_details::bank_card::kPaidTime, editor::FieldKind::DateTime, u"付款成功"},
    {&transfer_details::bank_card::kProcessingTime, editor::FieldKind::DateTime, u"银行处理中"},
    {&transfer_details::bank_card::kArrivedTime, editor::FieldKind::DateTime, u"到账成功"},
};

// Page 18 reuses the same renderer, which for type 18 reads the bank-card controls, drops the
// badge and arrow, and shows "处理中" or "处理成功". It has its own set-up, shows the mock-up notice
// under the title "重要提示", and checks the amount and four date-times.
const screen::PageModule kBillDetailsPage{
    .pageType = 18,
    .titleBar = {.base = screen::TitleBarBase::Blank, .draw = drawBillDetailBar},
    .statusBar = screen::StatusBarVariant::Black,
    .renderer = renderTransferDetailsPage,
    .setUp = setUpBankCardDetailsPage,
    .notice = {kMockUpNotice, u"重要提示"},
    .fieldChecks = kBillDetailsFields,
};

} // namespace kelvora::pages
