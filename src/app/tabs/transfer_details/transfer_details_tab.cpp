// The transfer details editor of pages 3 and 4.
#include "app/tabs/transfer_details/transfer_details_tab.h"

#include "pages/payment/transfer_details/transfer_details_controls.h"
#include "pages/payment/transfer_details/transfer_details_setup.h"
#include "ui_transfer_details_tab.h"

namespace kelvora::app {

using namespace pages::transfer_details;

TransferDetailsTab::TransferDetailsTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent), ui_(std::make_unique<Ui::TransferDetailsTab>())
{
    ui_->setupUi(this);
    pages::declareTransferDetailsEditor(session.workspace.form);
    bindControls(kTabControls);
    connectHandlers();
}

TransferDetailsTab::~TransferDetailsTab() = default;

void TransferDetailsTab::connectHandlers()
{
    screen::Workspace* workspace = &session().workspace;
    core::Prompter* prompter = &session().prompter;
    pages::Choosers* choosers = &session().choosers;

    onButton(kSmartTime, [=] { pages::transferDetailsSmartTime(*workspace); });
    onButton(kRandomName, [=] { pages::transferDetailsRandomName(*workspace); });
    onComposingButton(kRandomAccount, [=] { pages::transferDetailsRandomAccount(*workspace); });
    onComposingButton(kRandomAvatar, [=] { pages::transferDetailsRandomAvatar(*workspace); });
    onComposingButton(kImportAvatar,
                      [=] { pages::transferDetailsImportAvatar(*workspace, *choosers, *prompter); });
}

} // namespace kelvora::app
