// The transfer-details page (3: received, 4: sent, 18: to a bank card): avatar and name,
// amount, status, the detail rows, the question line, the light area below.
#pragma once

#include "draw/graphics.h"
#include "screen/page_context.h"

namespace kelvora::pages {

int renderTransferDetailsPage(draw::Graphics& graphics, const screen::PageContext& context);

} // namespace kelvora::pages
