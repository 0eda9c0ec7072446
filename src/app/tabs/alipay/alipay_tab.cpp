// The Alipay-style chat's editor tab.
#include "app/tabs/alipay/alipay_tab.h"

#include "pages/chat/alipay/alipay_controls.h"
#include "pages/chat/alipay/alipay_editor.h"
#include "pages/chat/alipay/alipay_setup.h"
#include "pages/chat/wechat/wechat_editor.h" // pickPicturePath: the chat pages share it
#include "screen/compose.h"
#include "ui_alipay_tab.h"

#include <QLineEdit>
#include <QTreeWidget>

namespace kelvora::app {

using namespace pages::alipay;

AlipayTab::AlipayTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent), ui_(std::make_unique<Ui::AlipayTab>())
{
    ui_->setupUi(this);
    pages::declareAlipayEditor(session.workspace.form);
    bindControls(kTabControls);
    connectHandlers();
}

AlipayTab::~AlipayTab() = default;

void AlipayTab::connectHandlers()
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
        if (pages::addAlipayItem(*workspace, *prompter, 1))
            recompose();
    });
    onButton(kOtherSend, [=] {
        if (pages::addAlipayItem(*workspace, *prompter, 2))
            recompose();
    });
    onButton(kClearList, [=] {
        if (pages::clearAlipayItems(*workspace, *prompter))
            recompose();
    });
    onButton(kRefreshList, [=] { pages::refreshAlipayList(*workspace); });
    onButton(kPicturePathButton, [=] { pages::pickPicturePath(workspace->form, kPictureBox, *choosers); });
    onButton(kVideoPathButton, [=] { pages::pickPicturePath(workspace->form, kVideoBox, *choosers); });
    onButton(kImportOwn, [=] { pages::importAlipayAvatar(*workspace, *choosers, *prompter, true); });
    onButton(kImportOther, [=] { pages::importAlipayAvatar(*workspace, *choosers, *prompter, false); });
    onComposingButton(kRandomOwn, [=] { pages::randomAlipayAvatar(*workspace, true); });
    onComposingButton(kRandomOther, [=] { pages::randomAlipayAvatar(*workspace, false); });
    onComposingButton(kStranger, [=] { screen::compose(*workspace, screen::ComposeMode::All); });
    onComposingButton(kDefaultColour, [=] { pages::chooseAlipayDefaultBackground(*workspace); });
    onComposingButton(kChosenColour, [=] { pages::chooseAlipayBackgroundColour(*workspace, *choosers); });
    onComposingButton(kChosenPicture, [=] { pages::chooseAlipayBackgroundPicture(*workspace, *choosers); });

    onButton(kMessageEmoji, [this] { Q_EMIT emojiRequested(1); });
    onButton(kTitleEmoji, [this] { Q_EMIT emojiRequested(2); });

    if (auto* items = binder().widgetAs<QTreeWidget>(kItemList)) {
        connect(items, &QTreeWidget::customContextMenuRequested, this, [=] {
            if (pages::deleteSelectedAlipayItem(*workspace, *prompter))
                recompose();
        });
    }
}

} // namespace kelvora::app
