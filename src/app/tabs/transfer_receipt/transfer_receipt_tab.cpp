// The transfer receipt's editor tab.
#include "app/tabs/transfer_receipt/transfer_receipt_tab.h"

#include "pages/payment/transfer_receipt/transfer_receipt_controls.h"
#include "pages/payment/transfer_receipt/transfer_receipt_editor.h"
#include "ui_transfer_receipt_tab.h"

namespace kelvora::app {

using namespace pages::transfer_receipt;

// Who received, the name's visibility and the sample texts come from the page.
TransferReceiptTab::TransferReceiptTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent, designedBy<Ui::TransferReceiptTab>,
                {pages::declareTransferReceiptEditor, kTabControls})
{
    onComposingButton(kSmartTime, [this] { pages::fillTransferReceiptTimes(workspace()); });
    onComposingButton(kOwnReceipt, [this] { pages::chooseOwnReceipt(workspace()); });
    onComposingButton(kOtherReceipt, [this] { pages::chooseOtherReceipt(workspace()); });
}

} // namespace kelvora::app
