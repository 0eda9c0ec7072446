// The transfer receipt's editor handlers and set-up.
#include "pages/payment/transfer_receipt/transfer_receipt_editor.h"

#include "editor/time_stamps.h"
#include "pages/payment/transfer_receipt/transfer_receipt_controls.h"

namespace kelvora::pages {

using namespace transfer_receipt;

namespace {

void showName(core::Form& form, bool shown)
{
    form.setVisible(kNameLabel, shown);
    form.setVisible(kName, shown);
}

} // namespace

void declareTransferReceiptEditor(core::Form& form)
{
    if (!form.contains(kOwnReceipt) && !form.contains(kOtherReceipt)) {
        form.checkRadio(kOwnReceipt, kReceivers);
        showName(form, false);
    }
    if (!form.contains(kName))
        form.setText(kName, QStringLiteral("Kelvora"));
    if (!form.contains(kAmount))
        form.setText(kAmount, QStringLiteral("100.00"));
}

void setUpTransferReceiptPage(screen::Workspace& workspace, core::Prompter&)
{
    declareTransferReceiptEditor(workspace.form);
    fillTransferReceiptTimes(workspace);
}

void fillTransferReceiptTimes(screen::Workspace& workspace)
{
    const editor::TransferReceiptTimes times =
        editor::transferReceiptTimes(workspace.clock(), workspace.random);
    workspace.form.setText(kTransferTime, times.transfer);
    workspace.form.setText(kReceiptTime, times.receipt);
}

void chooseOwnReceipt(screen::Workspace& workspace)
{
    workspace.form.checkRadio(kOwnReceipt, kReceivers);
    showName(workspace.form, false);
}

void chooseOtherReceipt(screen::Workspace& workspace)
{
    workspace.form.checkRadio(kOtherReceipt, kReceivers);
    showName(workspace.form, true);
}

} // namespace kelvora::pages
