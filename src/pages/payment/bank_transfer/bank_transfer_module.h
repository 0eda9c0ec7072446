// The Alipay bank transfer (7, 10, 11).
// The modules as the pipeline sees them; the pages fill them in as they are built.
#pragma once

#include "screen/page_module.h"

namespace kelvora::pages {

extern const screen::PageModule kBankTransferPage;
extern const screen::PageModule kBankTransferPage10;
extern const screen::PageModule kBankTransferPage11;

} // namespace kelvora::pages
