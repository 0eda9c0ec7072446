// The bank-card wallets' editor tabs.
#include "app/tabs/wallets/wallet_tab.h"

#include "ui_wallet_tab_23.h"
#include "ui_wallet_tab_26.h"

namespace kelvora::app {

// Each handler passes the tab's own page type on, so one body serves both page 23 and page 26
// under the control names of that page's editor.
void WalletTab::connectHandlers(int pageType)
{
    const pages::wallets::Editor& names = pages::walletEditor(pageType);
    // Copied into a local so that every lambda captures the number by value alongside this.
    const int page = pageType;
    onButton(names.loadIcon,
             [this, page] { pages::loadBankIcon(workspace(), page, choosers(), prompter()); });
    onComposingButton(names.add, [this, page] { pages::addBankCard(workspace(), page); });
    onComposingButton(names.removeSelected,
                      [this, page] { pages::removeSelectedBankCard(workspace(), page, prompter()); });
    onButton(names.removeAll, [this, page] { pages::removeAllBankCards(workspace(), page, prompter()); });
    onButton(names.refresh, [this, page] { pages::refreshBankCardList(workspace(), page); });
}

// Page type 23 selects the designer form here and, through the base constructor, its editor's
// control names and handlers.
WalletTab23::WalletTab23(const Session& session, FormBinder& binder, QWidget* parent)
    : WalletTab(session, binder, parent, designedBy<Ui::WalletTab23>, 23)
{
}

WalletTab26::WalletTab26(const Session& session, FormBinder& binder, QWidget* parent)
    : WalletTab(session, binder, parent, designedBy<Ui::WalletTab26>, 26)
{
}

} // namespace kelvora::app
