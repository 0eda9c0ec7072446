// The Alipay-style chat's editor tab.
#include "app/tabs/alipay/alipay_tab.h"

#include "pages/chat/alipay/alipay_controls.h"
#include "pages/chat/alipay/alipay_editor.h"
#include "pages/chat/alipay/alipay_setup.h"
#include "pages/chat/wechat/wechat_editor.h" // pickPicturePath: the chat pages share it
#include "ui_alipay_tab.h"

namespace kelvora::app {

using namespace pages::alipay;

// Hands the designed widgets, the Alipay editor declaration with its controls and the chat kind
// kAlipayChat to the shared two-sided chat tab.
AlipayTab::AlipayTab(const Session& session, FormBinder& binder, QWidget* parent)
    : TwoSidedChatTab(session, binder, parent, designedBy<Ui::AlipayTab>,
                      {pages::declareAlipayEditor, kTabControls}, pages::kAlipayChat)
{
    // The video path is picked with the chat pages' picture chooser into kVideoBox. It is bound
    // with onButton, not onComposingButton.
    onButton(kVideoPathButton, [this] { pages::pickPicturePath(workspace().form, kVideoBox, choosers()); });
}

} // namespace kelvora::app
