// The item editor "设置Item" (window3) of the WeChat-style chat: sender, kind and the group
// of fields of the chosen kind, "删除" and "确认". Its controls are the Form of
// pages::WeChatItemEditor, whose functions do the work. It is modal to the shell while open.
#pragma once

#include "app/editor_window.h"
#include "app/form_binder.h"
#include "app/session.h"
#include "pages/chat/wechat/wechat_item_editor.h"

#include <memory>

namespace Ui {
class WeChatItemEditorWindow;
}

namespace kelvora::app {

class WeChatItemEditorWindow : public EditorWindow {
    Q_OBJECT

public:
    // Opens on row `row`; check opened() before showing it (a row without an item opens nothing).
    WeChatItemEditorWindow(const Session& session, int row, QWidget* owner);
    ~WeChatItemEditorWindow() override;

    bool opened() const { return opened_; }
    pages::WeChatItemEditor& editor() { return editor_; }
    FormBinder& binder() { return binder_; }

    // "确认"; closes the window unless the content was refused.
    void confirm();

Q_SIGNALS:
    void composed();
    void emojiRequested(int target);

private:
    Session session_;
    pages::WeChatItemEditor editor_;
    std::unique_ptr<Ui::WeChatItemEditorWindow> ui_;
    FormBinder binder_;
    bool opened_ = false;
};

} // namespace kelvora::app
