// The QQ-style chat's editor tab.
#include "app/tabs/qq/qq_tab.h"

#include "pages/chat/qq/qq_controls.h"
#include "pages/chat/qq/qq_editor.h"
#include "pages/chat/qq/qq_setup.h"
#include "pages/chat/wechat/wechat_editor.h" // pickPicturePath: the chat pages share it
#include "screen/compose.h"
#include "ui_qq_tab.h"

#include <QLineEdit>
#include <QTreeWidget>

namespace kelvora::app {

using namespace pages::qq;

QqTab::QqTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent), ui_(std::make_unique<Ui::QqTab>())
{
    ui_->setupUi(this);
    // The editor's fixed content (the notice entry, the style names, the defaults) comes from
    // the page, not from the widgets' own state.
    pages::declareQqEditor(session.workspace.form);
    bindControls(kTabControls);
    connectHandlers();
}

QqTab::~QqTab() = default;

void QqTab::connectHandlers()
{
    screen::Workspace* workspace = &session().workspace;
    core::Prompter* prompter = &session().prompter;
    pages::Choosers* choosers = &session().choosers;

    // A changed transcript shows at once, as every list button's change does.
    const auto recompose = [=, this] {
        screen::compose(*workspace, screen::ComposeMode::All);
        Q_EMIT composed();
    };
    onButton(kOwnSend, [=] {
        if (pages::addQqItem(*workspace, *prompter, 1))
            recompose();
    });
    onButton(kOtherSend, [=] {
        if (pages::addQqItem(*workspace, *prompter, 2))
            recompose();
    });
    onButton(kClearList, [=] {
        pages::clearQqItems(*workspace);
        recompose();
    });
    onButton(kRefreshList, [=] { pages::refreshQqList(*workspace); });
    onButton(kPicturePathButton, [=] { pages::pickPicturePath(workspace->form, kPictureBox, *choosers); });
    onButton(kImportOther, [=] { pages::importQqAvatar(*workspace, *choosers, *prompter, false); });
    onButton(kImportOwn, [=] { pages::importQqAvatar(*workspace, *choosers, *prompter, true); });
    onComposingButton(kRandomOther, [=] { pages::randomQqAvatar(*workspace, false); });
    onComposingButton(kRandomOwn, [=] { pages::randomQqAvatar(*workspace, true); });
    onComposingButton(kStranger, [=] { screen::compose(*workspace, screen::ComposeMode::All); });
    onComposingButton(kDefaultColour, [=] { pages::chooseQqDefaultBackground(*workspace); });
    onComposingButton(kChosenColour, [=] { pages::chooseQqBackgroundColour(*workspace, *choosers); });
    onComposingButton(kChosenPicture, [=] { pages::chooseQqBackgroundPicture(*workspace, *choosers); });
    onComposingButton(kPacketView, [=] { pages::switchQqPacketView(*workspace); });

    onButton(kMessageEmoji, [this] { Q_EMIT emojiRequested(1); });
    onButton(kTitleEmoji, [this] { Q_EMIT emojiRequested(2); });
    onButton(kNameEmoji, [this] { Q_EMIT emojiRequested(3); });

    if (auto* items = binder().widgetAs<QTreeWidget>(kItemList)) {
        connect(items, &QTreeWidget::customContextMenuRequested, this, [=] {
            if (pages::deleteSelectedQqItem(*workspace, *prompter))
                recompose();
        });
    }
}

} // namespace kelvora::app
