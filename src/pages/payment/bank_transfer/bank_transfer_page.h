// The bank-transfer page (7: between the wallet and a bank card, 10: received, 11: sent):
// status, large amount, counterpart line, page 7's progress bar, fixed-height rows, the
// question band and the light area below.
#pragma once

#include "draw/graphics.h"
#include "screen/page_context.h"

namespace kelvora::pages {

int renderBankTransferPage(draw::Graphics& graphics, const screen::PageContext& context);

} // namespace kelvora::pages
