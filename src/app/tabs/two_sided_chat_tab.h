// The editor tabs of the two-sided chats (the QQ-style and the Alipay-style): what both do
// alike, connected from the family's traits (pages/chat/two_sided_chat.h) under each one's
// control names. Each tab adds its own few buttons.
#pragma once

#include "app/editor_tab.h"
#include "pages/chat/two_sided_chat.h"

namespace kelvora::app {

class TwoSidedChatTab : public EditorTab {
    Q_OBJECT

protected:
    template <typename UiForm>
    TwoSidedChatTab(const Session& session, FormBinder& binder, QWidget* parent, DesignedBy<UiForm> form,
                    const TabControls& controls, const pages::TwoSidedChatTraits& chat)
        : EditorTab(session, binder, parent, form, controls), chat_(chat)
    {
        connectChat();
    }

private:
    void connectChat();
    // A changed transcript shows at once, as every list button's change does.
    void recompose();

    const pages::TwoSidedChatTraits& chat_;
};

} // namespace kelvora::app
