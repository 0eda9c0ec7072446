// The QQ red-packet records' editor tab (tab 21 of "选择夹3", page type 25): its widgets carry
// the page's control names and its buttons call the page's editor handlers.
#pragma once

#include "app/editor_tab.h"

#include <memory>

namespace Ui {
class RankingRecordsTab;
}

namespace kelvora::app {

class RankingRecordsTab : public EditorTab {
    Q_OBJECT

public:
    RankingRecordsTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
    ~RankingRecordsTab() override;

private:
    void connectHandlers();

    std::unique_ptr<Ui::RankingRecordsTab> ui_;
};

} // namespace kelvora::app
