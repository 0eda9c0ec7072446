// The QQ red-packet detail's editor tab.
#include "app/tabs/curved_detail/curved_detail_tab.h"

#include "pages/packet/curved_detail/curved_detail_controls.h"
#include "pages/packet/curved_detail/curved_detail_editor.h"
#include "pages/packet/curved_detail/curved_detail_setup.h"
#include "ui_curved_detail_tab.h"

namespace kelvora::app {

using namespace pages::curved_detail;

CurvedDetailTab::CurvedDetailTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent), ui_(std::make_unique<Ui::CurvedDetailTab>())
{
    ui_->setupUi(this);
    // The defaults come from the page, not from the widgets' own state.
    pages::declareCurvedDetailEditor(session.workspace.form);
    bindControls(kTabControls);
    connectHandlers();
}

CurvedDetailTab::~CurvedDetailTab() = default;

void CurvedDetailTab::connectHandlers()
{
    // Handlers reach the session through these; the tab lives as long as its connections.
    screen::Workspace* workspace = &session().workspace;
    core::Prompter* prompter = &session().prompter;
    pages::Choosers* choosers = &session().choosers;

    onComposingButton(kAddClaim, [=] { pages::addClaim(*workspace); });
    onComposingButton(kDeleteClaim, [=] { pages::deleteSelectedClaim(*workspace, *prompter); });
    onComposingButton(kDeleteAllClaims, [=] { pages::deleteAllClaims(*workspace); });
    onButton(kRefreshList, [=] { pages::refreshClaimList(*workspace); });
    // "继续发送" shows at once rather than at the next compose.
    onComposingButton(kOwnPacket, [=] { pages::recomposeCurvedDetail(*workspace); });
    onComposingButton(kImportSenderIcon,
                      [=] { pages::importSenderAvatar(*workspace, *choosers, *prompter); });
    onComposingButton(kRandomSenderIcon, [=] { pages::randomSenderAvatar(*workspace); });
    onComposingButton(kImportClaimIcon, [=] { pages::importClaimAvatar(*workspace, *choosers, *prompter); });
    onComposingButton(kRandomClaimIcon, [=] { pages::randomClaimAvatar(*workspace); });
}

} // namespace kelvora::app
