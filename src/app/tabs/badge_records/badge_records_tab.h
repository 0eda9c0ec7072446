// The red-packet records editor's tab (tab 16 of "选择夹3", page type 19): its widgets carry
// the page's control names and its buttons call the page's editor handlers.
#pragma once

#include "app/editor_tab.h"

#include <memory>

namespace Ui {
class BadgeRecordsTab;
}

namespace kelvora::app {

class BadgeRecordsTab : public EditorTab {
    Q_OBJECT

public:
    BadgeRecordsTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
    ~BadgeRecordsTab() override;

private:
    std::unique_ptr<Ui::BadgeRecordsTab> ui_;
};

} // namespace kelvora::app
