// The rows of the bank-transfer pages.
#include "pages/payment/bank_transfer/bank_transfer_rows.h"

#include "pages/payment/bank_transfer/bank_transfer_controls.h"

namespace kelvora::pages::bank_transfer {

namespace {

const QString kCreatedRow = QStringLiteral("创建时间");
const QString kReasonRow = QStringLiteral("理由");

} // namespace

// Any index but 1 counts as paying to the bank, so a direction box with nothing chosen (-1) reads
// as the first choice.
bool payingToBank(const core::Form& form)
{
    return form.selectedIndex(kDirection) != 1;
}

bool bankTransferDone(const core::Form& form)
{
    // Only the second status, index 1, is done; index 0 or no choice at all reads as still
    // processing.
    return form.selectedIndex(kStatus) == 1;
}

std::vector<DetailRow> bankTransferRows(const core::Form& form, int pageType)
{
    // Any page but 7 takes the layout of pages 10 and 11, read from the transfer:: controls rather
    // than page 7's own.
    if (pageType != 7) {
        std::vector<DetailRow> rows{
            {QStringLiteral("对方账户"), form.text(transfer::kName) + u' ' + form.text(transfer::kAccount)},
            {kReasonRow, form.text(transfer::kReason)},
            {kCreatedRow, form.text(transfer::kCreated)},
        };
        // Page 11 puts the payment row at index 2, between the reason and the creation time.
        if (pageType == 11)
            rows.insert(rows.begin() + 2, {kPaymentRowLabel, form.text(transfer::kPayment)});
        return rows;
    }
    // Receiving from the bank shows just two rows: the bank as the recharge method and the paid
    // time.
    if (!payingToBank(form))
        return {{QStringLiteral("充值方式"), form.text(kBank)}, {kCreatedRow, form.text(kPaidTime)}};

    std::vector<DetailRow> rows;
    if (form.checked(kNotifyRow))
        rows.push_back({kNotifyLabel, QStringLiteral("给收款人发送转账信息")});
    // With the sample contents this value reads "中国商业银行 (5122) Kelvora".
    rows.push_back({QStringLiteral("转账到"), form.text(kBank) + QStringLiteral(" (") +
                                                  form.text(kCardDigits) + QStringLiteral(") ") +
                                                  form.text(kCardHolder)});
    rows.push_back({kReasonRow, form.text(kReason)});
    rows.push_back({QStringLiteral("到账时间"), form.text(kArrival)});
    rows.push_back({kPaymentRowLabel, form.text(kPayment)});
    rows.push_back({kCreatedRow, form.text(kPaidTime)});
    return rows;
}
} // namespace kelvora::pages::bank_transfer
