// The red-packet detail editor's tab.
#include "app/tabs/reactions_detail/reactions_detail_tab.h"

#include "pages/packet/reactions_detail/reactions_detail_controls.h"
#include "pages/packet/reactions_detail/reactions_detail_editor.h"
#include "pages/packet/reactions_detail/reactions_detail_setup.h"
#include "ui_reactions_detail_tab.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace kelvora::app {

using namespace pages::reactions_detail;

ReactionsDetailTab::ReactionsDetailTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent), ui_(std::make_unique<Ui::ReactionsDetailTab>())
{
    ui_->setupUi(this);
    // The page's first texts win over the widgets' own state.
    pages::declareReactionsDetailEditor(session.workspace.form);
    bindControls(kTabControls);
    connectHandlers();
}

ReactionsDetailTab::~ReactionsDetailTab() = default;

void ReactionsDetailTab::connectHandlers()
{
    screen::Workspace* workspace = &session().workspace;
    core::Prompter* prompter = &session().prompter;
    pages::Choosers* choosers = &session().choosers;

    onComposingButton(kAddButton, [=] { pages::addReactionClaim(*workspace, *prompter); });
    onComposingButton(kDeleteButton, [=] { pages::deleteReactionClaim(*workspace, *prompter); });
    onComposingButton(kCommandPacket, [=] { pages::toggleCommandPacket(*workspace); });
    onComposingButton(kImportSenderAvatar,
                      [=] { pages::importReactionSenderAvatar(*workspace, *choosers, *prompter); });
    onComposingButton(kRandomSenderAvatar, [=] { pages::randomReactionSenderAvatar(*workspace); });
    onComposingButton(kImportNewAvatar,
                      [=] { pages::importReactionShareAvatar(*workspace, *choosers, *prompter); });
    onComposingButton(kRandomNewAvatar, [=] { pages::randomReactionShareAvatar(*workspace); });

    // A new share has one reaction or none: choosing one takes the other back.
    onButton(kNewHeart, [=] {
        if (workspace->form.checked(kNewHeart))
            workspace->form.setChecked(kNewBrokenHeart, false);
    });
    onButton(kNewBrokenHeart, [=] {
        if (workspace->form.checked(kNewBrokenHeart))
            workspace->form.setChecked(kNewHeart, false);
    });

    // The share count and the remaining amount are checked when the user leaves them.
    if (auto* count = binder().widgetAs<QLineEdit>(kShareCount))
        connect(count, &QLineEdit::editingFinished, this, [=, this] {
            pages::checkReactionShareCount(*workspace, *prompter);
            Q_EMIT composed();
        });
    if (auto* remaining = binder().widgetAs<QLineEdit>(kRemaining))
        connect(remaining, &QLineEdit::editingFinished, this, [=, this] {
            pages::checkReactionRemaining(*workspace, *prompter);
            Q_EMIT composed();
        });
}

} // namespace kelvora::app
