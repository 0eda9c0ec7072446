// The two WeChat confirmation screens: the transfer receipt (2) and payment success (28).
// Fixed layouts: neither scrolls.
#pragma once

#include "draw/graphics.h"
#include "screen/page_context.h"

#include <QString>

namespace kelvora::pages {

// "已收钱", after the other party's name when they received.
QString transferReceiptHeadline(const core::Form& form);
// "￥" and the amount as the money formatter writes it without separators ("￥100.00").
QString transferReceiptAmount(const core::Form& form);

// Draws page 2; returns 0 (the page does not scroll).
int renderTransferReceiptPage(draw::Graphics& graphics, const screen::PageContext& context);
// Draws page 28 over the cleared layer; returns 0.
int renderPaymentSuccessPage(draw::Graphics& graphics, const screen::PageContext& context);

} // namespace kelvora::pages
