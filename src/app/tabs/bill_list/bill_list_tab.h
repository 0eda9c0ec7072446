// The bill list's editor tab (page type 15): its widgets carry the page's control names and
// its buttons call the page's editor handlers.
#pragma once

#include "app/editor_tab.h"

namespace kelvora::app {

class BillListTab : public EditorTab {
    Q_OBJECT

public:
    BillListTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
};

} // namespace kelvora::app
