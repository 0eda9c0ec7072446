// The bank transfer editor (tab "7" of "选择夹3", page type 7).
#pragma once

#include "app/editor_tab.h"

#include <memory>

namespace Ui {
class BankTransferTab;
}

namespace kelvora::app {

class BankTransferTab : public EditorTab {
    Q_OBJECT

public:
    BankTransferTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
    ~BankTransferTab() override;

private:
    void connectHandlers();

    std::unique_ptr<Ui::BankTransferTab> ui_;
};

} // namespace kelvora::app
