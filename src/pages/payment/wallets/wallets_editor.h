// The bank-card wallets' editors (pages 23 and 26): the card to add and the list's buttons.
// Each handler takes the page type whose list it works on.
#pragma once

#include "core/prompter.h"
#include "pages/choosers.h"
#include "pages/payment/wallets/wallets_controls.h"
#include "pages/payment/wallets/wallets_lists.h"
#include "screen/workspace.h"

namespace kelvora::pages {

// The editor of page 23 or 26.
const wallets::Editor& walletEditor(int pageType);

// Declares both editors' controls with their first values, keeping those that exist.
void declareWalletEditors(core::Form& form);

// "载入": a picture file into the card picture box.
void loadBankIcon(screen::Workspace& workspace, int pageType, Choosers& choosers, core::Prompter& prompter);
// "加入": a card from the editor's fields; recomposes.
void addBankCard(screen::Workspace& workspace, int pageType);
// "删除指定": the selected card goes and the page recomposes; without a selected row the list
// says so ("您未选择项目!list_23" / "…list_26") and nothing changes.
void removeSelectedBankCard(screen::Workspace& workspace, int pageType, core::Prompter& prompter);
// "全部删除": the list and its view emptied (the screen is left as it is).
void removeAllBankCards(screen::Workspace& workspace, int pageType, core::Prompter& prompter);
// "刷新列表": the list view rebuilt from the list.
void refreshBankCardList(screen::Workspace& workspace, int pageType);

// Set-ups and clearing.
void setUpWalletPage(screen::Workspace& workspace, core::Prompter& prompter);     // 23
void setUpCardWalletPage(screen::Workspace& workspace, core::Prompter& prompter); // 26
void clearWalletList(screen::Workspace& workspace);                               // 23
void clearCardWalletList(screen::Workspace& workspace);                           // 26

} // namespace kelvora::pages
