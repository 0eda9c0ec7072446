// The Alipay bank transfer (7, 10, 11).
#include "pages/payment/bank_transfer/bank_transfer_module.h"

#include "pages/payment/mock_up_notice.h"

namespace kelvora::pages {

const screen::PageModule kBankTransferPage{
    .pageType = 7,
    .editorTab = 5,
    .titleBar = {.base = screen::TitleBarBase::Stored, .pictureNumber = 7},
    .notice = {kMockUpNotice, u"Kelvora"},
};

const screen::PageModule kBankTransferPage10{
    .pageType = 10,
    .editorTab = 8,
    .titleBar = {.base = screen::TitleBarBase::Stored, .pictureNumber = 10},
};

const screen::PageModule kBankTransferPage11{
    .pageType = 11,
    .editorTab = 8,
    .titleBar = {.base = screen::TitleBarBase::Stored, .pictureNumber = 11},
};

} // namespace kelvora::pages
