// The bank-card wallets: page 23 (blue header with balance and coins, white card tiles) and
// page 26 (white header with two large numbers, "理财通", one row per card).
#pragma once

#include "draw/graphics.h"
#include "screen/page_context.h"

namespace kelvora::pages {

int renderWalletPage(draw::Graphics& graphics, const screen::PageContext& context);
int renderCardWalletPage(draw::Graphics& graphics, const screen::PageContext& context);

} // namespace kelvora::pages
