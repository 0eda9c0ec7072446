// The Alipay bank transfer (7, 10, 11).
#include "pages/payment/bank_transfer/bank_transfer_module.h"

#include "pages/payment/bank_transfer/bank_transfer_page.h"
#include "pages/payment/bank_transfer/bank_transfer_setup.h"
#include "pages/payment/mock_up_notice.h"

namespace kelvora::pages {

const screen::PageModule kBankTransferPage{
    .pageType = 7,
    .titleBar = {.base = screen::TitleBarBase::Stored, .pictureNumber = 7},
    .renderer = renderBankTransferPage,
    .setUp = setUpBankTransferPage,
    .notice = {kMockUpNotice, u"Kelvora"},
};

const screen::PageModule kBankTransferPage10{
    .pageType = 10,
    .titleBar = {.base = screen::TitleBarBase::Stored, .pictureNumber = 10},
    .renderer = renderBankTransferPage,
    .setUp = setUpTransferPage,
};

const screen::PageModule kBankTransferPage11{
    .pageType = 11,
    .editorOf = 10,
    .titleBar = {.base = screen::TitleBarBase::Stored, .pictureNumber = 11},
    .renderer = renderBankTransferPage,
    .setUp = setUpTransferPage,
};

} // namespace kelvora::pages
