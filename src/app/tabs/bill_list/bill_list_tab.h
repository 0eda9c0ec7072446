// The bill list's editor tab (tab 12 of "选择夹3", page type 15): its widgets carry the page's
// control names and its buttons call the page's editor handlers.
#pragma once

#include "app/editor_tab.h"

#include <memory>

namespace Ui {
class BillListTab;
}

namespace kelvora::app {

class BillListTab : public EditorTab {
    Q_OBJECT

public:
    BillListTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
    ~BillListTab() override;

private:
    void connectHandlers();

    std::unique_ptr<Ui::BillListTab> ui_;
};

} // namespace kelvora::app
