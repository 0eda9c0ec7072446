// The transfer details editor (page types 3 and 4).
#pragma once

#include "app/editor_tab.h"

namespace kelvora::app {

class TransferDetailsTab : public EditorTab {
    Q_OBJECT

public:
    TransferDetailsTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
};

} // namespace kelvora::app
