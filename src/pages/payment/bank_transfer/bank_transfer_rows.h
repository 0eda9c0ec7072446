// The rows of the bank-transfer pages (7, 10, 11), label and value, in the order the page
// draws them, and the texts of page 7's progress bar.
#pragma once

#include "core/form.h"
#include "pages/payment/alipay_detail_parts.h"

#include <QString>
#include <vector>

namespace kelvora::pages::bank_transfer {

using alipay_detail::DetailRow;

inline const QString kNotifyLabel = QStringLiteral("通知对方");
inline const QString kPaymentRowLabel = QStringLiteral("付款明细");

// Page 7 pays from the wallet to the bank ("从支付宝转账到银行-付款"), not the other way.
bool payingToBank(const core::Form& form);
// Page 7's money has arrived ("付款成功-交易成功").
bool bankTransferDone(const core::Form& form);

std::vector<DetailRow> bankTransferRows(const core::Form& form, int pageType);

} // namespace kelvora::pages::bank_transfer
