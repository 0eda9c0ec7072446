// The transfer details editor (tab "3/4" of "选择夹3", page types 3 and 4).
#pragma once

#include "app/editor_tab.h"

#include <memory>

namespace Ui {
class TransferDetailsTab;
}

namespace kelvora::app {

class TransferDetailsTab : public EditorTab {
    Q_OBJECT

public:
    TransferDetailsTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
    ~TransferDetailsTab() override;

private:
    void connectHandlers();

    std::unique_ptr<Ui::TransferDetailsTab> ui_;
};

} // namespace kelvora::app
