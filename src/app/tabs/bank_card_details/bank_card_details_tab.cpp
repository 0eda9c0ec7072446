// The editor of the transfer to a bank card (page 18).
#include "app/tabs/bank_card_details/bank_card_details_tab.h"

#include "pages/payment/transfer_details/transfer_details_controls.h"
#include "pages/payment/transfer_details/transfer_details_setup.h"
#include "ui_bank_card_details_tab.h"

namespace kelvora::app {

using namespace pages::transfer_details::bank_card;

BankCardDetailsTab::BankCardDetailsTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent, designedBy<Ui::BankCardDetailsTab>,
                {pages::declareBankCardDetailsEditor, kTabControls})
{
    // Importing the icon uses the choosers and prompter and is a composing button, so the new icon
    // is drawn at once.
    onComposingButton(kImportIcon,
                      [this] { pages::bankCardDetailsImportIcon(workspace(), choosers(), prompter()); });
    // The two time buttons use plain onButton: their handlers get only the workspace and no
    // compose follows.
    onButton(kSmartTime, [this] { pages::bankCardDetailsSmartTime(workspace()); });
    onButton(kProgressTimes, [this] { pages::bankCardDetailsProgressTimes(workspace()); });
}

} // namespace kelvora::app
