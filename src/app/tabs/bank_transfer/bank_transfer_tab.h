// The bank transfer editor (page type 7).
#pragma once

#include "app/editor_tab.h"

namespace kelvora::app {

class BankTransferTab : public EditorTab {
    Q_OBJECT

public:
    BankTransferTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
};

} // namespace kelvora::app
