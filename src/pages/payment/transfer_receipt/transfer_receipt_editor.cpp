// The transfer receipt's editor handlers and set-up.
#include "pages/payment/transfer_receipt/transfer_receipt_editor.h"

#include "editor/time_stamps.h"
#include "pages/payment/transfer_receipt/transfer_receipt_controls.h"
#include "screen/compose.h"

namespace kelvora::pages {

using namespace transfer_receipt;

namespace {

void showName(core::Form& form, bool shown)
{
    form.setVisible(kNameLabel, shown);
    form.setVisible(kName, shown);
}

void writeTimes(screen::Workspace& workspace)
{
    const editor::TransferReceiptTimes times =
        editor::transferReceiptTimes(workspace.clock(), workspace.random);
    workspace.form.setText(kTransferTime, times.transfer);
    workspace.form.setText(kReceiptTime, times.receipt);
}

} // namespace

void declareTransferReceiptEditor(core::Form& form)
{
    // Texts before visibility: hiding a control declares it.
    if (!form.contains(kNameLabel))
        form.setText(kNameLabel, QStringLiteral("对面名字："));
    if (!form.contains(kName))
        form.setText(kName, QStringLiteral("Kelvora"));
    if (!form.contains(kAmount))
        form.setText(kAmount, QStringLiteral("100.00"));
    if (!form.contains(kOwnReceipt) && !form.contains(kOtherReceipt)) {
        form.checkRadio(kOwnReceipt, kReceivers);
        showName(form, false);
    }
}

void setUpTransferReceiptPage(screen::Workspace& workspace, core::Prompter&)
{
    declareTransferReceiptEditor(workspace.form);
    writeTimes(workspace); // the page switch composes afterwards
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
    screen::compose(workspace, screen::ComposeMode::All);
}

void chooseOtherReceipt(screen::Workspace& workspace)
{
    workspace.form.checkRadio(kOtherReceipt, kReceivers);
    showName(workspace.form, true);
    screen::compose(workspace, screen::ComposeMode::All);
}

} // namespace kelvora::pages
