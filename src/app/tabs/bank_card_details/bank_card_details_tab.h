// The editor of the transfer to a bank card (tab "18" of "选择夹3", page type 18).
#pragma once

#include "app/editor_tab.h"

#include <memory>

namespace Ui {
class BankCardDetailsTab;
}

namespace kelvora::app {

class BankCardDetailsTab : public EditorTab {
    Q_OBJECT

public:
    BankCardDetailsTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
    ~BankCardDetailsTab() override;

private:
    void connectHandlers();

    std::unique_ptr<Ui::BankCardDetailsTab> ui_;
};

} // namespace kelvora::app
