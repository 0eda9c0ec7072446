// The bank-card wallets' editor tabs (tab 19 for page type 23, tab 22 for 26): the two header
// numbers, the card to add, the list's buttons and its list view. Both tabs have the same
// parts under names of their own.
#pragma once

#include "app/editor_tab.h"

namespace kelvora::pages::wallets {
struct Editor;
}

namespace kelvora::app {

class WalletTab : public EditorTab {
    Q_OBJECT

public:
    WalletTab(const Session& session, FormBinder& binder, int pageType, QWidget* parent = nullptr);

private:
    void buildWidgets(const pages::wallets::Editor& names);
    void connectHandlers(const pages::wallets::Editor& names);

    int pageType_;
};

// Page 23's tab.
class WalletTab23 : public WalletTab {
    Q_OBJECT
public:
    WalletTab23(const Session& session, FormBinder& binder, QWidget* parent = nullptr)
        : WalletTab(session, binder, 23, parent)
    {
    }
};

// Page 26's tab.
class WalletTab26 : public WalletTab {
    Q_OBJECT
public:
    WalletTab26(const Session& session, FormBinder& binder, QWidget* parent = nullptr)
        : WalletTab(session, binder, 26, parent)
    {
    }
};

} // namespace kelvora::app
