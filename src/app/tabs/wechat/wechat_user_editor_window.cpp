// The WeChat user editor window.
#include "app/tabs/wechat/wechat_user_editor_window.h"

#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_users.h"
#include "ui_wechat_user_editor_window.h"

namespace kelvora::app {

using namespace pages::wechat::user_editor;

WeChatUserEditorWindow::WeChatUserEditorWindow(const Session& session, QWidget* owner)
    : EditorWindow(owner), session_(session), ui_(std::make_unique<Ui::WeChatUserEditorWindow>()),
      binder_(form_)
{
    ui_->setupUi(this);
    pages::openWeChatUserEditor(form_, session_.workspace);
    binder_.bind(this);
    binder_.require(kControls);
    resize(209, 183);

    binder_.onClicked(kImport, this,
                      [this] { pages::importNewUserAvatar(form_, session_.choosers, session_.prompter); });
    binder_.onClicked(kRandom, this, [this] { pages::randomNewUserAvatar(form_, session_.workspace); });
    binder_.onClicked(kNameEmoji, this, [this] { Q_EMIT emojiRequested(3); });
    binder_.onClicked(kConfirm, this, [this] { confirm(); });
    binder_.onClicked(kCancel, this, [this] { close(); });
}

WeChatUserEditorWindow::~WeChatUserEditorWindow() = default;

void WeChatUserEditorWindow::confirm()
{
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
    cancel->move(width() - 10 - cancel->width(), height() - 30 - cancel->height());
    ok->move(cancel->x() - 5 - ok->width(), cancel->y());
}

} // namespace kelvora::app
