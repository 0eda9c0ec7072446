// The bank transfer editor of page 7.
#include "app/tabs/bank_transfer/bank_transfer_tab.h"

#include "pages/payment/bank_transfer/bank_transfer_controls.h"
#include "pages/payment/bank_transfer/bank_transfer_setup.h"
#include "screen/compose.h"
#include "ui_bank_transfer_tab.h"

#include <QComboBox>

namespace kelvora::app {

using namespace pages::bank_transfer;

BankTransferTab::BankTransferTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent, designedBy<Ui::BankTransferTab>,
                {pages::declareBankTransferEditor, kTabControls})
{
    onButton(kProgressTimes, [this] { pages::bankTransferProgressTimes(workspace()); });
    onComposingButton(kImportIcon,
                      [this] { pages::bankTransferImportIcon(workspace(), choosers(), prompter()); });
    // The direction decides which fields mean anything; the screen shows the new one at once,
    // from its top.
    if (auto* direction = binder.widgetAs<QComboBox>(kDirection)) {
        connect(direction, &QComboBox::activated, this, [this] {
            pages::showBankTransferDirection(workspace().form);
            workspace().form.setValue(screen::kScrollBarName, 0);
            screen::compose(workspace(), screen::ComposeMode::All);
            Q_EMIT composed();
        });
    }
}

} // namespace kelvora::app
