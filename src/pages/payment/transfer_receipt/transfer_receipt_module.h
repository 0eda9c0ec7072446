// The transfer receipt (2) and the payment success screen (28).
// The modules as the pipeline sees them; the pages fill them in as they are built.
#pragma once

#include "screen/page_module.h"

namespace kelvora::pages {

extern const screen::PageModule kTransferReceiptPage;
extern const screen::PageModule kPaymentSuccessPage;

} // namespace kelvora::pages
