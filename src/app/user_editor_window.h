// The user editor "window2" in its add-user mode: a new chat participant with an avatar
// ("导入", "随机") and a name, added by "确认". Its controls are a Form of its own; the work is
// done by the WeChat page's user functions.
#pragma once

#include "app/form_binder.h"
#include "app/session.h"
#include "core/form.h"

#include <QWidget>
#include <memory>

namespace Ui {
class UserEditorWindow;
}

namespace kelvora::app {

class UserEditorWindow : public QWidget {
    Q_OBJECT

public:
    explicit UserEditorWindow(const Session& session, QWidget* parent = nullptr);
    ~UserEditorWindow() override;

    core::Form& form() { return form_; }
    FormBinder& binder() { return binder_; }
    // "确认": the user joins the chat and the window closes.
    void confirm();

Q_SIGNALS:
    void userAdded();
    void emojiRequested(int target);
    void closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Session session_;
    core::Form form_;
    std::unique_ptr<Ui::UserEditorWindow> ui_;
    FormBinder binder_;
};

} // namespace kelvora::app
