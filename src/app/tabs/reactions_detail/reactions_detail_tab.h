// The red-packet detail editor's tab (page type 20): its widgets carry the page's control
// names; its buttons and the focus-loss checks of the share count and the remaining amount
// call the page's editor handlers.
#pragma once

#include "app/editor_tab.h"

namespace kelvora::app {

class ReactionsDetailTab : public EditorTab {
    Q_OBJECT

public:
    ReactionsDetailTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
};

} // namespace kelvora::app
