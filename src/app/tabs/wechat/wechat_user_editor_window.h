// The user editor "window2". Mode 1 (the WeChat-style chat's "加入"): a new chat participant
// with an avatar ("导入", "随机") and a name, added by "确认". Modes 2 and 3 (the likes list's
// "加入" and double click): a name added to, or edited in, the likes list "列表框2". Its
// controls are a Form of its own; the work is done by the pages' functions.
#pragma once

#include "app/editor_window.h"
#include "app/form_binder.h"
#include "app/session.h"
#include "core/form.h"
#include "pages/chat/likes/likes_editor.h"

#include <memory>

namespace Ui {
class WeChatUserEditorWindow;
}

namespace kelvora::app {

class WeChatUserEditorWindow : public EditorWindow {
    Q_OBJECT

public:
    enum class Mode { AddUser = 1, AddLike = 2, EditLike = 3 };

    WeChatUserEditorWindow(const Session& session, QWidget* owner, Mode mode = Mode::AddUser);
    ~WeChatUserEditorWindow() override;

    core::Form& form() { return form_; }
    FormBinder& binder() { return binder_; }
    Mode mode() const { return mode_; }
    // "确认": the user joins the chat, or the name goes into the likes list, and the window
    // closes; an empty name in the likes modes is refused and the window stays.
    void confirm();

Q_SIGNALS:
    void userAdded();
    void emojiRequested(int target);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Session session_;
    Mode mode_;
    core::Form form_;
    std::unique_ptr<Ui::WeChatUserEditorWindow> ui_;
    FormBinder binder_;
};

} // namespace kelvora::app
