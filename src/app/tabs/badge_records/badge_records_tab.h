// The red-packet records editor's tab (page type 19): its widgets carry the page's control
// names and its buttons call the page's editor handlers.
#pragma once

#include "app/editor_tab.h"

namespace kelvora::app {

class BadgeRecordsTab : public EditorTab {
    Q_OBJECT

public:
    BadgeRecordsTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
};

} // namespace kelvora::app
