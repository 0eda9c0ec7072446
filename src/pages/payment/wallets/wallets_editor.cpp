// The bank-card wallets' editor handlers and set-ups.
#include "pages/payment/wallets/wallets_editor.h"

#include "pages/list_questions.h"

#include "pages/chat/chat_list_view.h"
#include "pages/picture_import.h"
#include "screen/compose.h"

namespace kelvora::pages {

namespace {

// Written as the first cell of every card row, whatever the card's icon holds.
const QString kListShows = QStringLiteral("True");
const QString kIconField = QStringLiteral("图标");
// Read from the workspace archive at each set-up and put into the icon box, replacing whatever
// picture the box held.
const QString kInitialIcon = QStringLiteral("23\\bank_ico_1.png");
const QStringList kKinds{QStringLiteral("储蓄卡"), QStringLiteral("信用卡")};

// walletEditor and WalletLists::of test only for 26, so any page type other than 26 uses page 23's
// controls and list.
constexpr int kWallet = 23;
constexpr int kCardWallet = 26;

// The row holds the flag, bank, kind and tail cells; the icon bytes stay in the BankCard and are
// not part of the row.
QString bankCardRow(const BankCard& card)
{
    return listViewRow({kListShows, card.bank, card.kind, card.tail});
}

// Replaces the whole view with one row per card, in list order, then clears the selection, so
// "删除指定" warns until a row is picked again.
void rebuild(core::Form& form, const wallets::Editor& names, const std::vector<BankCard>& cards)
{
    QStringList rows;
    for (const BankCard& card : cards)
        rows << bankCardRow(card);
    form.setItems(names.cardList, rows);
    form.setSelectedIndex(names.cardList, -1);
}

void declareEditor(core::Form& form, const wallets::Editor& names, const QString& headerValue)
{
    // Sets a control only when the form does not hold it yet, so repeated set-ups keep what was
    // typed.
    const auto initial = [&](const QString& name, const QString& text) {
        if (!form.contains(name))
            form.setText(name, text);
    };
    initial(names.balance, headerValue);
    initial(names.coins, headerValue);
    initial(names.bank, QStringLiteral("招商银行"));
    initial(names.tail, QStringLiteral("3567"));
    // Items, selection and text are set together, and only on first declaration; row 0 and its
    // text match.
    if (!form.contains(names.kind)) {
        form.setItems(names.kind, kKinds);
        form.setSelectedIndex(names.kind, 0);
        form.setText(names.kind, kKinds.first());
    }
    // controls() leaves out emptySelection, which is a message, not a control.
    form.declare(names.controls());
}

void setUp(screen::Workspace& workspace, int pageType)
{
    // Both editors are declared even when only one page is set up.
    declareWalletEditors(workspace.form);
    const wallets::Editor& names = walletEditor(pageType);
    workspace.form.setPicture(names.icon, workspace.archive().get(kInitialIcon));
    // Rebuilding from the stored list makes a list read from a scene show in the view.
    rebuild(workspace.form, names, walletLists(workspace).of(pageType));
}

} // namespace

const wallets::Editor& walletEditor(int pageType)
{
    return pageType == kCardWallet ? wallets::kWallet26 : wallets::kWallet23;
}

void declareWalletEditors(core::Form& form)
{
    // Each value goes into both the balance and coins boxes of its editor.
    declareEditor(form, wallets::kWallet23, QStringLiteral("5.0"));
    declareEditor(form, wallets::kWallet26, QStringLiteral("520"));
}

void loadBankIcon(screen::Workspace& workspace, int pageType, Choosers& choosers, core::Prompter& prompter)
{
    importPictureInto(workspace.form, walletEditor(pageType).icon, kIconField, choosers, prompter);
}

void addBankCard(screen::Workspace& workspace, int pageType)
{
    core::Form& form = workspace.form;
    const wallets::Editor& names = walletEditor(pageType);
    // A selected row within kKinds uses the fixed word (row 1 gives "信用卡"); anything else, such as
    // -1 with nothing selected, falls back to the combo's own text.
    const int kind = form.selectedIndex(names.kind);
    const BankCard card{
        .icon = form.picture(names.icon),
        .bank = form.text(names.bank),
        .kind = kind >= 0 && kind < kKinds.size() ? kKinds.at(kind) : form.text(names.kind),
        .tail = form.text(names.tail),
    };
    // The card is appended to both the list and the view without a rebuild, so the current
    // selection stays; view rows line up with the list only while both were in step.
    walletLists(workspace).of(pageType).push_back(card);
    form.setItems(names.cardList, form.items(names.cardList) << bankCardRow(card));
    screen::compose(workspace, screen::ComposeMode::Page);
}

void removeSelectedBankCard(screen::Workspace& workspace, int pageType, core::Prompter& prompter)
{
    core::Form& form = workspace.form;
    const wallets::Editor& names = walletEditor(pageType);
    std::vector<BankCard>& cards = walletLists(workspace).of(pageType);
    const int row = form.selectedIndex(names.cardList);
    // The row is checked against the list, not the view; -1 after a rebuild takes this branch.
    if (row < 0 || row >= static_cast<int>(cards.size())) {
        prompter.warn(names.emptySelection);
        return;
    }
    // The confirmation comes after the check, so no question is asked when nothing is selected.
    if (!confirmRowDeletion(prompter))
        return;
    // Erasing then rebuilding resets the selection to -1.
    cards.erase(cards.begin() + row);
    rebuild(form, names, cards);
    screen::compose(workspace, screen::ComposeMode::Page);
}

void removeAllBankCards(screen::Workspace& workspace, int pageType, core::Prompter& prompter)
{
    if (!confirmListClearing(prompter))
        return;
    walletLists(workspace).of(pageType).clear();
    // No compose follows, so the drawn page keeps the old cards until something composes again.
    rebuild(workspace.form, walletEditor(pageType), {});
}

void refreshBankCardList(screen::Workspace& workspace, int pageType)
{
    rebuild(workspace.form, walletEditor(pageType), walletLists(workspace).of(pageType));
}

// The prompter is unused; the signature matches the page module's setUp slot.
void setUpWalletPage(screen::Workspace& workspace, core::Prompter&)
{
    setUp(workspace, kWallet);
}

void setUpCardWalletPage(screen::Workspace& workspace, core::Prompter&)
{
    setUp(workspace, kCardWallet);
}

void clearWalletList(screen::Workspace& workspace)
{
    // Only the data is cleared; the list view is left as it is.
    walletLists(workspace).wallet23.clear();
}

void clearCardWalletList(screen::Workspace& workspace)
{
    walletLists(workspace).wallet26.clear();
}

} // namespace kelvora::pages
