// The Alipay bank transfer (7, 10, 11).
#include "pages/payment/bank_transfer/bank_transfer_module.h"

#include "pages/payment/bank_transfer/bank_transfer_controls.h"
#include "pages/payment/bank_transfer/bank_transfer_page.h"
#include "pages/payment/bank_transfer/bank_transfer_setup.h"
#include "pages/payment/mock_up_notice.h"

namespace kelvora::pages {

// The fields the page reads as numbers, amounts and times.
const editor::FieldCheck kBankTransferFields[] = {
    {&bank_transfer::kAmount, editor::FieldKind::Amount, u"交易金额"},
    {&bank_transfer::kFee, editor::FieldKind::Amount, u"服务费"},
    {&bank_transfer::kPaidTime, editor::FieldKind::DateTime, u"付款成功"},
    {&bank_transfer::kProcessingTime, editor::FieldKind::DateTime, u"银行处理中"},
    {&bank_transfer::kArrivedTime, editor::FieldKind::DateTime, u"到账成功"},
};

// Page 7 has its own title picture and set-up, the notice, and checks on its two amounts and three
// progress times. The shared renderer treats pageType 7 as the bank page.
const screen::PageModule kBankTransferPage{
    .pageType = 7,
    .titleBar = {.base = screen::TitleBarBase::Stored, .pictureNumber = 7},
    .renderer = renderBankTransferPage,
    .setUp = setUpBankTransferPage,
    .notice = {kMockUpNotice, u"Kelvora"},
    .fieldChecks = kBankTransferFields,
};

// The fields the page reads as numbers, amounts and times.
const editor::FieldCheck kTransferFields[] = {
    {&bank_transfer::transfer::kAmount, editor::FieldKind::Amount, u"头部金额"},
    {&bank_transfer::transfer::kCreated, editor::FieldKind::DateTime, u"创建时间"},
};

// Page 10 has its own set-up and checks only the header amount and the creation time. The renderer
// prints its amount with "+".
const screen::PageModule kBankTransferPage10{
    .pageType = 10,
    .titleBar = {.base = screen::TitleBarBase::Stored, .pictureNumber = 10},
    .renderer = renderBankTransferPage,
    .setUp = setUpTransferPage,
    .fieldChecks = kTransferFields,
};

// Page 11 shows page 10's editor, so it sits on page 10's tab and carries no field checks of its
// own. It shares page 10's renderer and set-up, and its amount is printed with "-".
const screen::PageModule kBankTransferPage11{
    .pageType = 11,
    .editorOf = 10,
    .titleBar = {.base = screen::TitleBarBase::Stored, .pictureNumber = 11},
    .renderer = renderBankTransferPage,
    .setUp = setUpTransferPage,
};

} // namespace kelvora::pages
