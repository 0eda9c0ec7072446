// The QQ-style chat's editor tab.
#include "app/tabs/qq/qq_tab.h"

#include "pages/chat/qq/qq_controls.h"
#include "pages/chat/qq/qq_editor.h"
#include "pages/chat/qq/qq_setup.h"
#include "ui_qq_tab.h"

namespace kelvora::app {

using namespace pages::qq;

// The editor's fixed content (the notice entry, the style names, the defaults) comes from the
// page, not from the widgets' own state.
QqTab::QqTab(const Session& session, FormBinder& binder, QWidget* parent)
    : TwoSidedChatTab(session, binder, parent, designedBy<Ui::QqTab>, {pages::declareQqEditor, kTabControls},
                      pages::kQqChat)
{
    onComposingButton(kPacketView, [this] { pages::switchQqPacketView(workspace()); });
    onButton(kNameEmoji, [this] { Q_EMIT emojiRequested(3); });
}

} // namespace kelvora::app
