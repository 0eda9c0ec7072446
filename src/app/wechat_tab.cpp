// The WeChat-style chat's editor tab.
#include "app/wechat_tab.h"

#include "app/widget_lookup.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_editor.h"
#include "pages/chat/wechat/wechat_setup.h"
#include "pages/chat/wechat/wechat_users.h"
#include "ui_wechat_tab.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

namespace kelvora::app {

using namespace pages::wechat;

// The binder belongs to the caller and is used only during construction, so it is not stored.
WeChatTab::WeChatTab(const Session& session, FormBinder& binder, QWidget* parent)
    : QWidget(parent), session_(session), ui_(std::make_unique<Ui::WeChatTab>())
{
    ui_->setupUi(this);
    // The editor's fixed content (the notice entry, the hints, the header) comes from the
    // page, not from the widgets' own state.
    pages::declareWeChatEditor(session_.workspace.form);
    // Bound before the handlers connect, so a handler reads the Form as the user left it.
    binder.bind(this);
    connectHandlers();
}

// Defined here, where Ui::WeChatTab is complete, so that unique_ptr can destroy it.
WeChatTab::~WeChatTab() = default;

void WeChatTab::connectHandlers()
{
    // Handlers reach the session through `this`; the tab lives as long as its connections.
    screen::Workspace* workspace = &session_.workspace;
    core::Prompter* prompter = &session_.prompter;
    pages::Choosers* choosers = &session_.choosers;
    // Runs a handler that changes the screen, then lets the preview show it.
    const auto composing = [this](auto handler) {
        // handler is copied into the wrapper, so the pointers it captured travel with it.
        return [this, handler] {
            handler();
            Q_EMIT composed();
        };
    };

    // Buttons are found by object name, so these names must match the .ui form exactly; otherwise
    // onClicked only warns and the button stays unconnected.
    onClicked(this, QStringLiteral("按钮2"), this,
              composing([=] { pages::sendWeChatItem(*workspace, *prompter); }));
    onClicked(this, QStringLiteral("按钮20"), this,
              composing([=] { pages::insertWeChatItem(*workspace, *prompter); }));
    onClicked(this, kSingleChat, this, composing([=] { pages::chooseSingleChat(*workspace); }));
    onClicked(this, kGroupChat, this, composing([=] { pages::chooseGroupChat(*workspace); }));
    onClicked(this, kDefaultColour, this, composing([=] { pages::chooseDefaultBackground(*workspace); }));
    onClicked(this, kChosenColour, this,
              composing([=] { pages::chooseBackgroundColour(*workspace, *choosers); }));
    onClicked(this, kChosenPicture, this,
              composing([=] { pages::chooseBackgroundPicture(*workspace, *choosers); }));
    // Picking a picture path only fills kPictureBox, so no redraw is asked for.
    onClicked(this, QStringLiteral("按钮1"), this,
              [=] { pages::pickPicturePath(workspace->form, kPictureBox, *choosers); });
    onClicked(this, QStringLiteral("按钮_接收询问"), this, [=] { pages::explainPacketNotice(*prompter); });

    // The number tells the owner of the emoji picker which field the emoji is meant for.
    onClicked(this, QStringLiteral("表情按钮"), this, [this] { Q_EMIT emojiRequested(1); });
    onClicked(this, kUserNameEmoji, this, [this] { Q_EMIT emojiRequested(2); });
    onClicked(this, QStringLiteral("图形按钮4"), this, [this] { Q_EMIT emojiRequested(4); });

    onClicked(this, QStringLiteral("按钮_1_导入头像"), this,
              composing([=] { pages::importWeChatAvatar(*workspace, *choosers); }));
    onClicked(this, QStringLiteral("按钮_1_随机头像"), this,
              composing([=] { pages::randomWeChatAvatar(*workspace); }));
    // The tab opens no editor itself: once mayAddWeChatUser agrees, it only asks its owner through
    // addUserRequested.
    onClicked(this, QStringLiteral("按钮_1_AddUesr"), this, [=, this] {
        if (pages::mayAddWeChatUser(*workspace, *prompter))
            Q_EMIT addUserRequested();
    });
    onClicked(this, QStringLiteral("按钮_1_DeleteUers"), this,
              composing([=] { pages::deleteWeChatUser(*workspace, *prompter); }));
    onClicked(this, QStringLiteral("按钮_1_RemoveAll"), this,
              composing([=] { pages::removeAllWeChatItems(*workspace, *prompter); }));

    // A missing list or name box is skipped without a warning, unlike the buttons.
    if (auto* users = findChild<QListWidget*>(kUserList))
        connect(users, &QListWidget::currentRowChanged, this,
                [=] { pages::showSelectedWeChatUser(*workspace); });
    if (auto* name = findChild<QLineEdit*>(kUserName)) {
        // The name is saved only when editing finishes, on Enter or when focus leaves, and the
        // preview then redraws.
        connect(name, &QLineEdit::editingFinished, this,
                composing([=] { pages::saveSelectedWeChatUser(*workspace); }));
    }
    if (auto* items = findChild<QTreeWidget*>(kItemList)) {
        connect(items, &QTreeWidget::customContextMenuRequested, this, [=, this] {
            // A negative selected index means no row is chosen, so no edit is requested.
            const int row = workspace->form.selectedIndex(kItemList);
            if (row >= 0)
                Q_EMIT itemEditRequested(row);
        });
    }
}

} // namespace kelvora::app
