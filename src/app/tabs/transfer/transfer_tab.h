// The transfer editor of the bill-detail layout (tab "10/11" of "选择夹3", page types 10 and 11).
#pragma once

#include "app/editor_tab.h"

#include <memory>

namespace Ui {
class TransferTab;
}

namespace kelvora::app {

class TransferTab : public EditorTab {
    Q_OBJECT

public:
    TransferTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
    ~TransferTab() override;

private:
    void connectHandlers();

    std::unique_ptr<Ui::TransferTab> ui_;
};

} // namespace kelvora::app
