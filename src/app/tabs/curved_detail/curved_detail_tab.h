// The QQ red-packet detail's editor tab (tab 20 of "选择夹3", page type 24): its widgets carry
// the page's control names and its buttons call the page's editor handlers.
#pragma once

#include "app/editor_tab.h"

#include <memory>

namespace Ui {
class CurvedDetailTab;
}

namespace kelvora::app {

class CurvedDetailTab : public EditorTab {
    Q_OBJECT

public:
    CurvedDetailTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
    ~CurvedDetailTab() override;

private:
    void connectHandlers();

    std::unique_ptr<Ui::CurvedDetailTab> ui_;
};

} // namespace kelvora::app
