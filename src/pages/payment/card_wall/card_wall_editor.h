// The card wall's editor: the card to add (name, amount, unit, colour, icon), the quick fill
// "组合框20", and the list's buttons. Each handler works on the workspace and talks through
// the prompter.
#pragma once

#include "core/prompter.h"
#include "pages/choosers.h"
#include "pages/payment/card_wall/card_wall_lists.h"
#include "screen/workspace.h"

#include <cstdint>

namespace kelvora::pages {

// Items of "组合框20".
enum class CardQuickFill { Coins = 0, Balance = 1, MerchantsBank = 2, FarmersBank = 3, More = 4 };

// Declares the editor's controls with their first values (the quick fill's items, "Q币"
// chosen), keeping those that exist.
void declareCardWallEditor(core::Form& form);

// "组合框20": fills name, amount, unit, icon and colour for the chosen item; "更多" only says
// there is nothing more.
void quickFillCard(screen::Workspace& workspace, core::Prompter& prompter);

// "selectcolor_9": a colour dialog; the chosen colour becomes the card colour and the icon
// box's background.
void chooseCardColour(screen::Workspace& workspace, Choosers& choosers);
// Puts a 0x00BBGGRR colour into "selectcolor_9" and the icon box's background.
void setCardColour(core::Form& form, std::uint32_t colour);

// "载入": a picture file into "Icon_9_list".
void loadCardIcon(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter);

// "加入", "删除指定", "全部删除", "刷新列表". All recompose the page.
void addCard(screen::Workspace& workspace);
void removeSelectedCard(screen::Workspace& workspace, core::Prompter& prompter);
void removeAllCards(screen::Workspace& workspace, core::Prompter& prompter);
void refreshCardList(screen::Workspace& workspace);

// Row texts of "list_9": "True", name, the ARGB colour as a signed number, amount, unit.
QString cardListRow(const WalletCard& card);
void rebuildCardList(core::Form& form, const std::vector<WalletCard>& cards);

} // namespace kelvora::pages
