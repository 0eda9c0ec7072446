// The user editor window.
#include "app/user_editor_window.h"

#include "app/widget_lookup.h"
#include "pages/chat/wechat/wechat_users.h"
#include "ui_user_editor_window.h"

#include <QCloseEvent>

namespace kelvora::app {

// Qt::Window makes this a top-level window of its own even when a parent is given.
UserEditorWindow::UserEditorWindow(const Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), ui_(std::make_unique<Ui::UserEditorWindow>()),
      binder_(form_)
{
    ui_->setupUi(this);
    // The form is filled from the workspace before the widgets are bound to it.
    pages::openWeChatUserEditor(form_, session_.workspace);
    binder_.bind(this);
    resize(209, 183);

    // onClicked only warns and skips a missing button; the window still opens.
    onClicked(this, QStringLiteral("Setitme_1_导入头像"), this,
              [this] { pages::importNewUserAvatar(form_, session_.choosers); });
    onClicked(this, QStringLiteral("Setitme_1_随机头像"), this,
              [this] { pages::randomNewUserAvatar(form_, session_.workspace); });
    onClicked(this, QStringLiteral("图形按钮3"), this, [this] { Q_EMIT emojiRequested(3); });
    onClicked(this, QStringLiteral("确认"), this, [this] { confirm(); });
    onClicked(this, QStringLiteral("取消"), this, [this] { close(); });
}

// Defined here, where Ui::UserEditorWindow is complete, so that unique_ptr can destroy it.
UserEditorWindow::~UserEditorWindow() = default;

void UserEditorWindow::confirm()
{
    // Nothing here can refuse the new user: userAdded is emitted and then the window closes.
    pages::confirmWeChatUserEditor(form_, session_.workspace);
    Q_EMIT userAdded();
    close();
}

void UserEditorWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // "取消" keeps 10 px from the right and 30 from the bottom; "确认" stands 5 px left of it.
    auto* cancel = findChild<QWidget*>(QStringLiteral("取消"));
    auto* ok = findChild<QWidget*>(QStringLiteral("确认"));
    if (!cancel || !ok)
        return;
    cancel->move(width() - 10 - cancel->width(), height() - 30 - cancel->height());
    ok->move(cancel->x() - 5 - ok->width(), cancel->y());
}

void UserEditorWindow::closeEvent(QCloseEvent* event)
{
    // The close is always accepted, and closed then tells the owner the window is going.
    event->accept();
    Q_EMIT closed();
}

} // namespace kelvora::app
