// The transfer receipt's editor tab (tab 4 of "选择夹3", page type 2): its widgets carry the
// page's control names and its buttons call the page's editor handlers.
#pragma once

#include "app/editor_tab.h"

#include <memory>

namespace Ui {
class TransferReceiptTab;
}

namespace kelvora::app {

class TransferReceiptTab : public EditorTab {
    Q_OBJECT

public:
    TransferReceiptTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
    ~TransferReceiptTab() override;

private:
    std::unique_ptr<Ui::TransferReceiptTab> ui_;
};

} // namespace kelvora::app
