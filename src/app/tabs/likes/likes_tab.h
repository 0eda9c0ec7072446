// The likes list's editor tab (page type 27): the names of "列表框2",
// added with "加入" and edited by a double click, both through the user editor window.
#pragma once

#include "app/editor_tab.h"
#include "app/tabs/wechat/wechat_user_editor_window.h"

#include <memory>

namespace kelvora::app {

class LikesTab : public EditorTab {
    Q_OBJECT

public:
    LikesTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
    ~LikesTab() override;

    void closeWindows() override;
    // Opens the user editor to add a name, or to edit the selected one (nothing without a
    // selection, or while the editor is open).
    void openNameEditor(WeChatUserEditorWindow::Mode mode);
    WeChatUserEditorWindow* nameEditor() const { return nameEditor_.get(); }

private:
    std::unique_ptr<WeChatUserEditorWindow> nameEditor_;
};

} // namespace kelvora::app
