// The editor of the transfer to a bank card (page type 18).
#pragma once

#include "app/editor_tab.h"

namespace kelvora::app {

class BankCardDetailsTab : public EditorTab {
    Q_OBJECT

public:
    BankCardDetailsTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
};

} // namespace kelvora::app
