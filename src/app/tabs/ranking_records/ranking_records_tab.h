// The QQ red-packet records' editor tab (page type 25): its widgets carry the page's control
// names and its buttons call the page's editor handlers.
#pragma once

#include "app/editor_tab.h"

namespace kelvora::app {

class RankingRecordsTab : public EditorTab {
    Q_OBJECT

public:
    RankingRecordsTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
};

} // namespace kelvora::app
