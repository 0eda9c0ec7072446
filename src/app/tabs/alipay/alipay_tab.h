// The Alipay-style chat's editor tab (tab 14 of "选择夹3", page type 17): its widgets carry
// the page's control names and its buttons call the page's editor handlers.
#pragma once

#include "app/editor_tab.h"

#include <memory>

namespace Ui {
class AlipayTab;
}

namespace kelvora::app {

class AlipayTab : public EditorTab {
    Q_OBJECT

public:
    AlipayTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
    ~AlipayTab() override;

private:
    void connectHandlers();

    std::unique_ptr<Ui::AlipayTab> ui_;
};

} // namespace kelvora::app
