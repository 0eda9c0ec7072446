// The WeChat-style chat's editor tab (page tab "1" of "选择夹3"): its widgets carry the page's
// control names and its buttons call the page's editor handlers.
#pragma once

#include "app/form_binder.h"
#include "app/session.h"

#include <QWidget>
#include <memory>

namespace Ui {
class WeChatTab;
}

namespace kelvora::app {

class WeChatTab : public QWidget {
    Q_OBJECT

public:
    // Binds the tab's widgets with `binder` (the main window's, over the workspace's form).
    WeChatTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
    ~WeChatTab() override;

Q_SIGNALS:
    // A handler changed the composed screen: the preview shows it again.
    void composed();
    // An emoji button: opens the picker for target 1..5.
    void emojiRequested(int target);
    // A right click on a selected row of the item list.
    void itemEditRequested(int row);
    // "加入" in group chat: opens the user editor.
    void addUserRequested();

private:
    void connectHandlers();

    Session session_;
    std::unique_ptr<Ui::WeChatTab> ui_;
};

} // namespace kelvora::app
