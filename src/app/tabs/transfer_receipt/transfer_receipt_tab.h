// The transfer receipt's editor tab (page type 2): its widgets carry the page's control names
// and its buttons call the page's editor handlers.
#pragma once

#include "app/editor_tab.h"

namespace kelvora::app {

class TransferReceiptTab : public EditorTab {
    Q_OBJECT

public:
    TransferReceiptTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
};

} // namespace kelvora::app
