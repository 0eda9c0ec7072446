// The red-packet detail editor's tab.
#include "app/tabs/reactions_detail/reactions_detail_tab.h"

#include "pages/packet/reactions_detail/reactions_detail_controls.h"
#include "pages/packet/reactions_detail/reactions_detail_editor.h"
#include "pages/packet/reactions_detail/reactions_detail_setup.h"
#include "ui_reactions_detail_tab.h"

#include <QLineEdit>

namespace kelvora::app {

using namespace pages::reactions_detail;

// The page's first texts win over the widgets' own state.
ReactionsDetailTab::ReactionsDetailTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent, designedBy<Ui::ReactionsDetailTab>,
                {pages::declareReactionsDetailEditor, kTabControls})
{
    onComposingButton(kAddButton, [this] { pages::addReactionClaim(workspace(), prompter()); });
    onComposingButton(kDeleteButton, [this] { pages::deleteReactionClaim(workspace(), prompter()); });
    onComposingButton(kCommandPacket, [this] { pages::toggleCommandPacket(workspace()); });
    onComposingButton(kImportSenderAvatar,
                      [this] { pages::importReactionSenderAvatar(workspace(), choosers(), prompter()); });
    onComposingButton(kRandomSenderAvatar, [this] { pages::randomReactionSenderAvatar(workspace()); });
    onComposingButton(kImportNewAvatar,
                      [this] { pages::importReactionShareAvatar(workspace(), choosers(), prompter()); });
    onComposingButton(kRandomNewAvatar, [this] { pages::randomReactionShareAvatar(workspace()); });

    // A new share has one reaction or none: choosing one takes the other back.
    onButton(kNewHeart, [this] {
        if (workspace().form.checked(kNewHeart))
            workspace().form.setChecked(kNewBrokenHeart, false);
    });
    onButton(kNewBrokenHeart, [this] {
        if (workspace().form.checked(kNewBrokenHeart))
            workspace().form.setChecked(kNewHeart, false);
    });

    // The share count and the remaining amount are checked when the user leaves them.
    if (auto* count = binder.widgetAs<QLineEdit>(kShareCount))
        connect(count, &QLineEdit::editingFinished, this, [this] {
            pages::checkReactionShareCount(workspace(), prompter());
            Q_EMIT composed();
        });
    if (auto* remaining = binder.widgetAs<QLineEdit>(kRemaining))
        connect(remaining, &QLineEdit::editingFinished, this, [this] {
            pages::checkReactionRemaining(workspace(), prompter());
            Q_EMIT composed();
        });
}

} // namespace kelvora::app
