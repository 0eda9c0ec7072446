// The transfer editor of pages 10 and 11.
#include "app/tabs/transfer/transfer_tab.h"

#include "pages/payment/bank_transfer/bank_transfer_controls.h"
#include "pages/payment/bank_transfer/bank_transfer_setup.h"
#include "ui_transfer_tab.h"

namespace kelvora::app {

using namespace pages::bank_transfer::transfer;

TransferTab::TransferTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent, designedBy<Ui::TransferTab>,
                {pages::declareTransferEditor, kTabControls})
{
    onButton(kSmartTime, [this] { pages::transferSmartTime(workspace()); });
    onButton(kRandomName, [this] { pages::transferRandomName(workspace()); });
    onComposingButton(kRandomAccount, [this] { pages::transferRandomAccount(workspace()); });
    // One face for every editor that shows the counterpart; this page's own box among them.
    onComposingButton(kRandomAvatar, [this] { pages::transferRandomAvatar(workspace()); });
    onComposingButton(kImportAvatar,
                      [this] { pages::transferImportAvatar(workspace(), choosers(), prompter()); });
}

} // namespace kelvora::app
