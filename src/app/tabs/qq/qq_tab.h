// The QQ-style chat's editor tab (tab 13 of "选择夹3", page types 16 and 21): its widgets carry
// the page's control names and its buttons call the page's editor handlers.
#pragma once

#include "app/editor_tab.h"

#include <memory>

namespace Ui {
class QqTab;
}

namespace kelvora::app {

class QqTab : public EditorTab {
    Q_OBJECT

public:
    QqTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
    ~QqTab() override;

private:
    void connectHandlers();

    std::unique_ptr<Ui::QqTab> ui_;
};

} // namespace kelvora::app
