// The WeChat user editor window.
#include "app/tabs/wechat/wechat_user_editor_window.h"

#include "pages/chat/likes/likes_controls.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_users.h"
#include "ui_wechat_user_editor_window.h"

namespace kelvora::app {

using namespace pages::wechat::user_editor;

namespace {

// Maps AddLike to Add and every other mode to Edit; it is called only on the likes path, where the
// other mode is EditLike.
pages::LikesEditorMode likesMode(WeChatUserEditorWindow::Mode mode)
{
    return mode == WeChatUserEditorWindow::Mode::AddLike ? pages::LikesEditorMode::Add
                                                         : pages::LikesEditorMode::Edit;
}

} // namespace

WeChatUserEditorWindow::WeChatUserEditorWindow(const Session& session, QWidget* owner, Mode mode)
    : EditorWindow(owner), session_(session), mode_(mode),
      ui_(std::make_unique<Ui::WeChatUserEditorWindow>()), binder_(form_)
{
    ui_->setupUi(this);
    // Both likes modes share one tab; only AddUser shows the user tab.
    const bool likes = mode != Mode::AddUser;
    // One tab shows: "1_User" for a chat participant, "27_点赞" for a name of the likes list.
    ui_->_userTab->setVisible(!likes);
    ui_->_likesTab->setVisible(likes);
    // The title carries the mode's number, for example "增加用户[2]" when adding a like.
    setWindowTitle(QStringLiteral("增加用户[%1]").arg(static_cast<int>(mode)));
    // Besides form_, the likes editor is given the workspace's form and its random source.
    if (likes)
        pages::openLikesEditor(form_, session_.workspace.form, likesMode(mode), session_.workspace.random);
    else
        pages::openWeChatUserEditor(form_, session_.workspace);
    binder_.bind(this);
    // Both sets of control names are required whatever the mode, including those of the hidden
    // tab.
    binder_.require(kControls);
    binder_.require(pages::likes::user_editor::kControls);
    resize(209, 183);

    binder_.onClicked(kImport, this,
                      [this] { pages::importNewUserAvatar(form_, session_.choosers, session_.prompter); });
    binder_.onClicked(kRandom, this, [this] { pages::randomNewUserAvatar(form_, session_.workspace); });
    binder_.onClicked(kNameEmoji, this, [this] { Q_EMIT emojiRequested(3); });
    binder_.onClicked(pages::likes::user_editor::kRandom, this,
                      [this] { pages::randomLikeName(form_, session_.workspace.random); });
    binder_.onClicked(kConfirm, this, [this] { confirm(); });
    binder_.onClicked(kCancel, this, [this] { close(); });
}

WeChatUserEditorWindow::~WeChatUserEditorWindow() = default;

void WeChatUserEditorWindow::confirm()
{
    if (mode_ != Mode::AddUser) {
        // A refusal leaves the window open; the likes modes never emit userAdded.
        if (!pages::confirmLikesEditor(form_, session_.workspace.form, likesMode(mode_), session_.prompter))
            return;
        close();
        return;
    }
    // Nothing on the add-user path can refuse here: userAdded is emitted and the window closes.
    pages::confirmWeChatUserEditor(form_, session_.workspace);
    Q_EMIT userAdded();
    close();
}

void WeChatUserEditorWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // "取消" keeps 10 px from the right and 30 from the bottom; "确认" stands 5 px left of it.
    QWidget* cancel = binder_.widget(kCancel);
    QWidget* ok = binder_.widget(kConfirm);
    if (!cancel || !ok)
        return;
    // For example, at 209 x 183 a 60 x 24 cancel button lands at (139, 129), and a confirm button
    // 60 px wide lands at x 74.
    cancel->move(width() - 10 - cancel->width(), height() - 30 - cancel->height());
    ok->move(cancel->x() - 5 - ok->width(), cancel->y());
}

} // namespace kelvora::app
