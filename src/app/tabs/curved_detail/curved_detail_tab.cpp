// The QQ red-packet detail's editor tab.
#include "app/tabs/curved_detail/curved_detail_tab.h"

#include "pages/packet/curved_detail/curved_detail_controls.h"
#include "pages/packet/curved_detail/curved_detail_editor.h"
#include "pages/packet/curved_detail/curved_detail_setup.h"
#include "ui_curved_detail_tab.h"

namespace kelvora::app {

using namespace pages::curved_detail;

// The defaults come from the page, not from the widgets' own state.
CurvedDetailTab::CurvedDetailTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent, designedBy<Ui::CurvedDetailTab>,
                {pages::declareCurvedDetailEditor, kTabControls})
{
    onComposingButton(kAddClaim, [this] { pages::addClaim(workspace()); });
    onComposingButton(kDeleteClaim, [this] { pages::deleteSelectedClaim(workspace(), prompter()); });
    onComposingButton(kDeleteAllClaims, [this] { pages::deleteAllClaims(workspace(), prompter()); });
    onButton(kRefreshList, [this] { pages::refreshClaimList(workspace()); });
    // "继续发送" shows at once rather than at the next compose.
    onComposingButton(kOwnPacket, [this] { pages::recomposeCurvedDetail(workspace()); });
    onComposingButton(kImportSenderIcon,
                      [this] { pages::importSenderAvatar(workspace(), choosers(), prompter()); });
    onComposingButton(kRandomSenderIcon, [this] { pages::randomSenderAvatar(workspace()); });
    onComposingButton(kImportClaimIcon,
                      [this] { pages::importClaimAvatar(workspace(), choosers(), prompter()); });
    onComposingButton(kRandomClaimIcon, [this] { pages::randomClaimAvatar(workspace()); });
}

} // namespace kelvora::app
