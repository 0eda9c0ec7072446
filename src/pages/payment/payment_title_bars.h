// The title bars the payment pages draw on blank pictures: the white bill bars (the transfer
// details and the bill list, with the pieces they share) and the blue QQ wallet bars (the
// card wall and the bank-card wallets).
#pragma once

#include "screen/title_bar_canvas.h"

namespace kelvora::pages {

void drawBillDetailBar(screen::title_bar::Canvas& canvas);    // "返回", "账单详细", the more icon
void drawBillListBar(screen::title_bar::Canvas& canvas);      // "生活", "账单详细", "筛选"
void drawWalletBillBar(screen::title_bar::Canvas& canvas);    // "QQ红包", "账单", the plus icon
void drawWalletAccountBar(screen::title_bar::Canvas& canvas); // "QQ钱包", "账户", the plus icon

} // namespace kelvora::pages
