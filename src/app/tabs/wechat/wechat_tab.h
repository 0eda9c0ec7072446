// The WeChat-style chat's editor tab (page type 1): its widgets carry
// the page's control names and its buttons call the page's editor handlers. It owns the
// page's item editor "设置Item" and user editor.
#pragma once

#include "app/editor_tab.h"

#include <memory>

namespace kelvora::app {

class WeChatItemEditorWindow;
class WeChatUserEditorWindow;

class WeChatTab : public EditorTab {
    Q_OBJECT

public:
    WeChatTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
    ~WeChatTab() override;

    QLineEdit* emojiField(int target) const override;
    void closeWindows() override;

    // Opens "设置Item" on row `row` of the transcript (nothing when one is open).
    void openItemEditor(int row);
    WeChatItemEditorWindow* itemEditor() const { return itemEditor_.get(); }
    // "加入" in group chat.
    void openUserEditor();
    WeChatUserEditorWindow* userEditor() const { return userEditor_.get(); }

private:
    void showHints();
    void connectHandlers();

    std::unique_ptr<WeChatItemEditorWindow> itemEditor_;
    std::unique_ptr<WeChatUserEditorWindow> userEditor_;
};

} // namespace kelvora::app
