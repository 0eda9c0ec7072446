// The transfer editor of the bill-detail layout (page types 10 and 11).
#pragma once

#include "app/editor_tab.h"

namespace kelvora::app {

class TransferTab : public EditorTab {
    Q_OBJECT

public:
    TransferTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
};

} // namespace kelvora::app
