// The editor of the transfer to a bank card (page 18).
#include "app/tabs/bank_card_details/bank_card_details_tab.h"

#include "pages/payment/transfer_details/transfer_details_controls.h"
#include "pages/payment/transfer_details/transfer_details_setup.h"
#include "ui_bank_card_details_tab.h"

namespace kelvora::app {

using namespace pages::transfer_details::bank_card;

BankCardDetailsTab::BankCardDetailsTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent), ui_(std::make_unique<Ui::BankCardDetailsTab>())
{
    ui_->setupUi(this);
    pages::declareBankCardDetailsEditor(session.workspace.form);
    bindControls(kTabControls);
    connectHandlers();
}

BankCardDetailsTab::~BankCardDetailsTab() = default;

void BankCardDetailsTab::connectHandlers()
{
    screen::Workspace* workspace = &session().workspace;
    core::Prompter* prompter = &session().prompter;
    pages::Choosers* choosers = &session().choosers;

    onComposingButton(kImportIcon,
                      [=] { pages::bankCardDetailsImportIcon(*workspace, *choosers, *prompter); });
    onButton(kSmartTime, [=] { pages::bankCardDetailsSmartTime(*workspace); });
    onButton(kProgressTimes, [=] { pages::bankCardDetailsProgressTimes(*workspace); });
}

} // namespace kelvora::app
