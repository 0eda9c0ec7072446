// The incoming-call editor's tab (tab 18 of "选择夹3", page type 22): its widgets carry the
// page's control names; the language, mode and wallpaper controls call the page's handlers.
#pragma once

#include "app/editor_tab.h"

#include <memory>

namespace Ui {
class CallScreenTab;
}

namespace kelvora::app {

class CallScreenTab : public EditorTab {
    Q_OBJECT

public:
    CallScreenTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
    ~CallScreenTab() override;

private:
    std::unique_ptr<Ui::CallScreenTab> ui_;
};

} // namespace kelvora::app
