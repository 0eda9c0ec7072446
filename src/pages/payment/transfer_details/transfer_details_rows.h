// The detail rows of the transfer-details pages (3, 4, 18), label and value, in the order the
// page draws them.
#pragma once

#include "core/form.h"
#include "pages/payment/alipay_detail_parts.h"

#include <QString>
#include <vector>

namespace kelvora::pages::transfer_details {

inline const QString kPaymentRowLabel = QStringLiteral("付款方式");
inline const QString kNotifyLabel = QStringLiteral("通知对方");
inline const QString kCreatedLabel = QStringLiteral("创建时间");
inline const QString kProgressLabel = QStringLiteral("处理进度"); // drawn as the timeline
inline const QString kTipLabel = QStringLiteral("温馨提示");

using alipay_detail::DetailRow;

// Whether page 18 is still processing ("正在付款-处理中" chosen).
bool bankCardProcessing(const core::Form& form);

// The rows of page 3, 4 or 18 from the editor's fields. "创建时间" is always last.
std::vector<DetailRow> detailRows(const core::Form& form, int pageType);

// Rows drawn with an arrow at the right ("付款方式", "通知对方", "创建时间").
bool hasArrow(const QString& label);

} // namespace kelvora::pages::transfer_details
