// The card wall's editor handlers.
#include "pages/payment/card_wall/card_wall_editor.h"

#include "pages/list_questions.h"

#include "draw/colour.h"
#include "editor/sample_data.h"
#include "net/startup_network.h"
#include "pages/chat/chat_list_view.h"
#include "pages/payment/card_wall/card_wall_controls.h"
#include "pages/picture_import.h"
#include "screen/compose.h"

namespace kelvora::pages {

using namespace card_wall;

namespace {

// Shown by removeSelectedCard when the list has no valid selected row.
const QString kNothingSelected = QStringLiteral("您未选择项目!list_9");
// The "更多" item's warning; quickFillCard appends net::contactAddress() to it.
const QString kNoMoreCards =
    QStringLiteral("因作者的能力有限,暂时只有这么多资源!\r\n\r\n若想投稿请把高清图片发送到");
const QString kIconField = QStringLiteral("图标");
// First cell of every "list_9" row; the module's list view shows it as a word.
const QString kListShows = QStringLiteral("True");

// One quick fill item: its caption in "组合框20", the name, unit and archive icon path it puts into
// the editor, and its colour.
struct QuickFillRow {
    const char16_t* item;
    const char16_t* name;
    const char16_t* unit;
    const char16_t* icon;
    std::uint32_t colour; // 0x00BBGGRR
    bool bankCard;        // the amount is a card tail, not a balance
};

// The order must follow CardQuickFill: rows 0..3 are Coins..FarmersBank, and "更多", appended after
// them, becomes index 4 (More).
const QuickFillRow kQuickFills[] = {
    {u"Q币", u"Q币", u"Q币", u"9\\icon_1.png", 0x4DC1F0, false},
    {u"余额", u"余额", u"元", u"9\\icon_2.png", 0xBD8622, false},
    {u"招商银行", u"招商银行-储蓄卡", u"", u"9\\icon_3.png", 0x4D4DD6, true},
    // The item keeps its old caption; it fills the other bank's card.
    {u"工商银行", u"农业银行-储蓄卡", u"", u"9\\icon_4.png", 0xA2B52A, true},
};

QString text(const char16_t* value)
{
    return QString::fromUtf16(value);
}

std::uint32_t cardColour(const core::Form& form)
{
    // The tag holds decimal text; text that is not a number gives 0.
    return form.tag(kColour).toUInt();
}

void recompose(screen::Workspace& workspace)
{
    screen::compose(workspace, screen::ComposeMode::Page);
}

} // namespace

void declareCardWallEditor(core::Form& form)
{
    // Items and the first selection are set only when the control does not exist yet, so
    // re-declaring keeps the user's current choice.
    if (!form.contains(kQuickFill)) {
        QStringList items;
        for (const QuickFillRow& row : kQuickFills)
            items << text(row.item);
        items << QStringLiteral("更多");
        form.setItems(kQuickFill, items);
        form.setSelectedIndex(kQuickFill, 0);
    }
    form.declare(kTabControls);
}

void setCardColour(core::Form& form, std::uint32_t colour)
{
    // Keeps the low 24 bits, so any alpha byte is dropped. For example, 0x4DC1F0 becomes
    // "5095920". Both tags get the same text, so the icon background always matches the card
    // colour.
    const QString value = QString::number(colour & 0xFFFFFFu);
    form.setTag(kColour, value);
    form.setTag(kIcon, value);
}

void quickFillCard(screen::Workspace& workspace, core::Prompter& prompter)
{
    core::Form& form = workspace.form;
    const int index = form.selectedIndex(kQuickFill);
    // More (index 4) is checked first because it lies past the end of kQuickFills. Any other index
    // out of range, such as -1 when nothing is chosen, does nothing.
    if (index == static_cast<int>(CardQuickFill::More)) {
        prompter.warn(kNoMoreCards + net::contactAddress());
        return;
    }
    if (index < 0 || index >= static_cast<int>(std::size(kQuickFills)))
        return;
    const QuickFillRow& row = kQuickFills[index];
    form.setText(kName, text(row.name));
    // Bank cards get a random card tail as the amount, other cards a random balance; both come
    // from workspace.random.
    form.setText(kAmount, row.bankCard ? editor::randomCardTail(workspace.random)
                                       : editor::randomBalance(workspace.random));
    form.setText(kUnit, text(row.unit));
    form.setPicture(kIcon, workspace.archive().get(text(row.icon)));
    setCardColour(form, row.colour);
}

void chooseCardColour(screen::Workspace& workspace, Choosers& choosers)
{
    // The dialog opens at the current card colour. An empty result (nothing chosen) leaves both
    // tags unchanged.
    if (const auto colour = choosers.colour(cardColour(workspace.form)))
        setCardColour(workspace.form, *colour);
}

void loadCardIcon(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter)
{
    importPictureInto(workspace.form, kIcon, kIconField, choosers, prompter);
}

QString cardListRow(const WalletCard& card)
{
    // The ARGB value is cast to signed 32 bits, so a colour with its alpha byte's top bit set,
    // such as an opaque one, shows as a negative number.
    return listViewRow({kListShows, card.name, QString::number(static_cast<std::int32_t>(card.colour)),
                        card.amount, card.unit});
}

// Rows are rebuilt in card order so row i always describes cards[i]; the selection is cleared
// because old row indices may no longer apply.
void rebuildCardList(core::Form& form, const std::vector<WalletCard>& cards)
{
    QStringList rows;
    for (const WalletCard& card : cards)
        rows << cardListRow(card);
    form.setItems(kCardList, rows);
    form.setSelectedIndex(kCardList, -1);
}

void addCard(screen::Workspace& workspace)
{
    const core::Form& form = workspace.form;
    // The card takes the editor's current values; the tag's 0x00BBGGRR text is turned into the
    // stored ARGB by draw::makeArgb.
    WalletCard card{
        .icon = form.picture(kIcon),
        .name = form.text(kName),
        .colour = draw::makeArgb(cardColour(form)),
        .amount = form.text(kAmount),
        .unit = form.text(kUnit),
    };
    cardWallLists(workspace).cards.push_back(card);
    // Appends a single row instead of rebuilding, which keeps the list's rows and the cards
    // aligned index for index.
    workspace.form.setItems(kCardList, form.items(kCardList) << cardListRow(card));
    recompose(workspace);
}

void removeSelectedCard(screen::Workspace& workspace, core::Prompter& prompter)
{
    std::vector<WalletCard>& cards = cardWallLists(workspace).cards;
    const int row = workspace.form.selectedIndex(kCardList);
    // A row past the end of the cards counts as no selection, so the erase below stays in range.
    if (row < 0 || row >= static_cast<int>(cards.size())) {
        prompter.warn(kNothingSelected);
        return;
    }
    if (!confirmRowDeletion(prompter))
        return;
    // The same index is removed from the cards and the rows, keeping the two aligned.
    cards.erase(cards.begin() + row);
    QStringList rows = workspace.form.items(kCardList);
    rows.removeAt(row);
    workspace.form.setItems(kCardList, rows);
    workspace.form.setSelectedIndex(kCardList, -1);
    recompose(workspace);
}

void removeAllCards(screen::Workspace& workspace, core::Prompter& prompter)
{
    if (!confirmListClearing(prompter))
        return;
    cardWallLists(workspace).cards.clear();
    rebuildCardList(workspace.form, {});
    recompose(workspace);
}

void refreshCardList(screen::Workspace& workspace)
{
    // Rebuilds the rows from the cards, so the list matches the data again even if it had drifted.
    rebuildCardList(workspace.form, cardWallLists(workspace).cards);
    recompose(workspace);
}

} // namespace kelvora::pages
