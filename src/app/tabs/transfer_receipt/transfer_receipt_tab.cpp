// The transfer receipt's editor tab.
#include "app/tabs/transfer_receipt/transfer_receipt_tab.h"

#include "pages/payment/transfer_receipt/transfer_receipt_controls.h"
#include "pages/payment/transfer_receipt/transfer_receipt_editor.h"
#include "ui_transfer_receipt_tab.h"

namespace kelvora::app {

using namespace pages::transfer_receipt;

TransferReceiptTab::TransferReceiptTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent), ui_(std::make_unique<Ui::TransferReceiptTab>())
{
    ui_->setupUi(this);
    // Who received, the name's visibility and the sample texts come from the page.
    pages::declareTransferReceiptEditor(session.workspace.form);
    bindControls(kTabControls);

    screen::Workspace* workspace = &session.workspace;
    onComposingButton(kSmartTime, [=] { pages::fillTransferReceiptTimes(*workspace); });
    onComposingButton(kOwnReceipt, [=] { pages::chooseOwnReceipt(*workspace); });
    onComposingButton(kOtherReceipt, [=] { pages::chooseOtherReceipt(*workspace); });
}

TransferReceiptTab::~TransferReceiptTab() = default;

} // namespace kelvora::app
