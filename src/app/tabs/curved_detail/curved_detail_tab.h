// The QQ red-packet detail's editor tab (page type 24): its widgets carry the page's control
// names and its buttons call the page's editor handlers.
#pragma once

#include "app/editor_tab.h"

namespace kelvora::app {

class CurvedDetailTab : public EditorTab {
    Q_OBJECT

public:
    CurvedDetailTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
};

} // namespace kelvora::app
