// The incoming-call editor's tab (page type 22): its widgets carry the page's control names;
// the language, mode and wallpaper controls call the page's handlers.
#pragma once

#include "app/editor_tab.h"

namespace kelvora::app {

class CallScreenTab : public EditorTab {
    Q_OBJECT

public:
    CallScreenTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
};

} // namespace kelvora::app
