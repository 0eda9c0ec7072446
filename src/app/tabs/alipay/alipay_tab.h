// The Alipay-style chat's editor tab (page type 17): the two-sided chat's tab with the path of
// a video item.
#pragma once

#include "app/tabs/two_sided_chat_tab.h"

namespace kelvora::app {

class AlipayTab : public TwoSidedChatTab {
    Q_OBJECT

public:
    AlipayTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
};

} // namespace kelvora::app
