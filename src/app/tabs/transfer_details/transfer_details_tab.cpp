// The transfer details editor of pages 3 and 4.
#include "app/tabs/transfer_details/transfer_details_tab.h"

#include "pages/payment/transfer_details/transfer_details_controls.h"
#include "pages/payment/transfer_details/transfer_details_setup.h"
#include "ui_transfer_details_tab.h"

namespace kelvora::app {

using namespace pages::transfer_details;

TransferDetailsTab::TransferDetailsTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent, designedBy<Ui::TransferDetailsTab>,
                {pages::declareTransferDetailsEditor, kTabControls})
{
    // Smart time and random name go through plain onButton; the account and avatar buttons below
    // use onComposingButton.
    onButton(kSmartTime, [this] { pages::transferDetailsSmartTime(workspace()); });
    onButton(kRandomName, [this] { pages::transferDetailsRandomName(workspace()); });
    onComposingButton(kRandomAccount, [this] { pages::transferDetailsRandomAccount(workspace()); });
    onComposingButton(kRandomAvatar, [this] { pages::transferDetailsRandomAvatar(workspace()); });
    // Importing takes the file choosers and the prompter; the random avatar above needs neither.
    onComposingButton(kImportAvatar,
                      [this] { pages::transferDetailsImportAvatar(workspace(), choosers(), prompter()); });
}

} // namespace kelvora::app
