// The item editor "设置Item" (window3) of the WeChat-style chat: sender, kind and the group
// of fields of the chosen kind, "删除" and "确认". Its controls are the Form of
// pages::WeChatItemEditor, whose functions do the work.
#pragma once

#include "app/form_binder.h"
#include "app/session.h"
#include "pages/chat/wechat/wechat_item_editor.h"

#include <QWidget>
#include <memory>

namespace Ui {
class ItemEditorWindow;
}

namespace kelvora::app {

class ItemEditorWindow : public QWidget {
    Q_OBJECT

public:
    // Opens on row `row`; check opened() before showing it (a row without an item opens nothing).
    ItemEditorWindow(const Session& session, int row, QWidget* parent = nullptr);
    ~ItemEditorWindow() override;

    bool opened() const { return opened_; }
    pages::WeChatItemEditor& editor() { return editor_; }
    FormBinder& binder() { return binder_; }

    // "确认"; closes the window unless the content was empty.
    void confirm();

Q_SIGNALS:
    void composed();
    void emojiRequested(int target);
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Session session_;
    pages::WeChatItemEditor editor_;
    std::unique_ptr<Ui::ItemEditorWindow> ui_;
    FormBinder binder_;
    bool opened_ = false;
};

} // namespace kelvora::app
