// The bank-card wallets' editor tabs (page types 23 and 26): the two header numbers, the card
// to add, the list's buttons and its list view. Both tabs have the same parts under names of
// their own, each in its own .ui file.
#pragma once

#include "app/editor_tab.h"
#include "pages/payment/wallets/wallets_controls.h"
#include "pages/payment/wallets/wallets_editor.h"

namespace kelvora::app {

class WalletTab : public EditorTab {
    Q_OBJECT

protected:
    template <typename UiForm>
    WalletTab(const Session& session, FormBinder& binder, QWidget* parent, DesignedBy<UiForm> form,
              int pageType)
        : EditorTab(session, binder, parent, form,
                    {pages::declareWalletEditors, pages::walletEditor(pageType).controls()})
    {
        connectHandlers(pageType);
    }

private:
    void connectHandlers(int pageType);
};

class WalletTab23 : public WalletTab {
    Q_OBJECT
public:
    WalletTab23(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
};

class WalletTab26 : public WalletTab {
    Q_OBJECT
public:
    WalletTab26(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
};

} // namespace kelvora::app
