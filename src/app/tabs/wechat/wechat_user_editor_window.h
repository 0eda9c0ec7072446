// The user editor "window2" of the WeChat-style chat in its add-user mode: a new chat
// participant with an avatar ("导入", "随机") and a name, added by "确认". Its controls are a
// Form of its own; the work is done by the WeChat page's user functions.
#pragma once

#include "app/editor_window.h"
#include "app/form_binder.h"
#include "app/session.h"
#include "core/form.h"

#include <memory>

namespace Ui {
class WeChatUserEditorWindow;
}

namespace kelvora::app {

class WeChatUserEditorWindow : public EditorWindow {
    Q_OBJECT

public:
    WeChatUserEditorWindow(const Session& session, QWidget* owner);
    ~WeChatUserEditorWindow() override;

    core::Form& form() { return form_; }
    FormBinder& binder() { return binder_; }
    // "确认": the user joins the chat and the window closes.
    void confirm();

Q_SIGNALS:
    void userAdded();
    void emojiRequested(int target);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Session session_;
    core::Form form_;
    std::unique_ptr<Ui::WeChatUserEditorWindow> ui_;
    FormBinder binder_;
};

} // namespace kelvora::app
