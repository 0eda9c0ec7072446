// The transfer receipt (2) and the payment success screen (28).
#include "pages/payment/transfer_receipt/transfer_receipt_module.h"

#include "pages/payment/transfer_receipt/transfer_receipt_controls.h"
#include "pages/payment/transfer_receipt/transfer_receipt_editor.h"
#include "pages/payment/transfer_receipt/transfer_receipt_page.h"
#include "pages/title_bands.h"

namespace kelvora::pages {

namespace {

// A plain white band over the stored picture's top.
void drawPaymentSuccessTitleBar(screen::title_bar::Canvas& canvas)
{
    title_bands::fill(canvas, draw::makeArgb(0xFFFFFF));
}

} // namespace

// The fields the page reads as numbers, amounts and times.
const editor::FieldCheck kTransferReceiptFields[] = {
    {&transfer_receipt::kAmount, editor::FieldKind::Amount, u"收款金额"},
    {&transfer_receipt::kTransferTime, editor::FieldKind::DateTime, u"转款时间"},
    {&transfer_receipt::kReceiptTime, editor::FieldKind::DateTime, u"收款时间"},
};

const screen::PageModule kTransferReceiptPage{
    .pageType = 2,
    .titleBar = {.base = screen::TitleBarBase::Stored, .pictureNumber = 2},
    .renderer = renderTransferReceiptPage,
    .bottomAboveSafeArea = true,
    .setUp = setUpTransferReceiptPage,
    .fieldChecks = kTransferReceiptFields,
};

const screen::PageModule kPaymentSuccessPage{
    .pageType = 28,
    .titleBar = {.base = screen::TitleBarBase::Stored,
                 .pictureNumber = 28,
                 .draw = drawPaymentSuccessTitleBar},
    .statusBar = screen::StatusBarVariant::Black,
    .renderer = renderPaymentSuccessPage,
    .bottomAboveSafeArea = true,
};

} // namespace kelvora::pages
