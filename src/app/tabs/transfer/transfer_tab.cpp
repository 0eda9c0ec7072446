// The transfer editor of pages 10 and 11.
#include "app/tabs/transfer/transfer_tab.h"

#include "pages/payment/bank_transfer/bank_transfer_controls.h"
#include "pages/payment/bank_transfer/bank_transfer_setup.h"
#include "ui_transfer_tab.h"

namespace kelvora::app {

using namespace pages::bank_transfer::transfer;

TransferTab::TransferTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent), ui_(std::make_unique<Ui::TransferTab>())
{
    ui_->setupUi(this);
    pages::declareTransferEditor(session.workspace.form);
    bindControls(kTabControls);
    connectHandlers();
}

TransferTab::~TransferTab() = default;

void TransferTab::connectHandlers()
{
    screen::Workspace* workspace = &session().workspace;
    core::Prompter* prompter = &session().prompter;
    pages::Choosers* choosers = &session().choosers;

    onButton(kSmartTime, [=] { pages::transferSmartTime(*workspace); });
    onButton(kRandomName, [=] { pages::transferRandomName(*workspace); });
    onComposingButton(kRandomAccount, [=] { pages::transferRandomAccount(*workspace); });
    // One face for every editor that shows the counterpart; this page's own box among them.
    onComposingButton(kRandomAvatar, [=] { pages::transferRandomAvatar(*workspace); });
    onComposingButton(kImportAvatar, [=] { pages::transferImportAvatar(*workspace, *choosers, *prompter); });
}

} // namespace kelvora::app
