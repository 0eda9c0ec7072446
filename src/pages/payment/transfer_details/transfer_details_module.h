// The Alipay transfer details (3, 4) and the bill details of 18.
// The modules as the pipeline sees them; the pages fill them in as they are built.
#pragma once

#include "screen/page_module.h"

namespace kelvora::pages {

extern const screen::PageModule kTransferDetailsPage;
extern const screen::PageModule kTransferDetailsPage4;
extern const screen::PageModule kBillDetailsPage;

} // namespace kelvora::pages
