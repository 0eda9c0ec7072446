// The QQ-style chat's editor tab (page types 16 and 21): the two-sided chat's tab with the
// switch to the red-packet view and the picker for the receive notice's name.
#pragma once

#include "app/tabs/two_sided_chat_tab.h"

namespace kelvora::app {

class QqTab : public TwoSidedChatTab {
    Q_OBJECT

public:
    QqTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
};

} // namespace kelvora::app
