// The card wall's set-up.
#include "pages/payment/card_wall/card_wall_setup.h"

#include "draw/colour.h"
#include "pages/payment/card_wall/card_wall_editor.h"
#include "pages/payment/card_wall/card_wall_lists.h"

namespace kelvora::pages {

// The prompter is used only by quickFillCard. The two sample cards match the first two quick fill
// rows, with an amount from workspace.random.between(0, 999).
void setUpCardWallPage(screen::Workspace& workspace, core::Prompter& prompter)
{
    declareCardWallEditor(workspace.form);
    const resources::ResourceArchive& archive = workspace.archive();
    const auto amount = [&] { return QString::number(workspace.random.between(0, 999)); };
    std::vector<WalletCard>& cards = cardWallLists(workspace).cards;
    // The cards are cleared first, so entering the page again replaces the samples instead of
    // adding to them.
    cards.clear();
    cards.push_back({archive.get(QStringLiteral("9\\icon_1.png")), QStringLiteral("Q币"),
                     draw::makeArgb(0x4DC1F0), amount(), QStringLiteral("Q币")});
    cards.push_back({archive.get(QStringLiteral("9\\icon_2.png")), QStringLiteral("余额"),
                     draw::makeArgb(0xBD8622), amount(), QStringLiteral("元")});
    // Fills the editor from the quick fill's current item: "Q币" on a new form, or a kept choice. A
    // kept "更多" makes it warn during set-up.
    quickFillCard(workspace, prompter);
    // The list's rows are rebuilt from the two cards so row i matches cards[i].
    rebuildCardList(workspace.form, cards);
}

void clearCardWallLists(screen::Workspace& workspace)
{
    // Only the cards are emptied; the editor's controls keep their values.
    cardWallLists(workspace).cards.clear();
}

} // namespace kelvora::pages
