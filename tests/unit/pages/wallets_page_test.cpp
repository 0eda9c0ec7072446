// The bank-card wallets (pages 23 and 26): tiles and rows where the pages put them with no
// card and with cards, the header fields each under its caption, each list's own removal.
#include "pages/payment/wallets/wallets_editor.h"
#include "pages/payment/wallets/wallets_lists.h"
#include "unit/pages/card_wall_fixture.h"

#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::wallets_page_test {
namespace {

using test::composedPage;
using test::looksLike;
using test::opaque;

// Every card is built from a solid 64×64 icon in test::kCardIcon, so the colour can be found at
// the icon's place on the page. The kind is "储蓄卡" and the tail is "3567"; only the bank varies.
BankCard card(const QString& bank)
{
    return {test::pngOf(test::solid(64, 64, test::kCardIcon)), bank, QStringLiteral("储蓄卡"),
            QStringLiteral("3567")};
}

// Where a white tile or row covers the middle column (the left margin of the rows is clear
// of icons and text at x = 36).
bool whiteAt(const QImage& page, int y)
{
    // looksLike compares the one pixel at (36, y) with opaque white.
    return looksLike(page, 36, y, opaque(0xFFFFFF));
}

TEST(WalletPage, OneCardTileFrom251ThenTheTwoEntryTiles20Apart)
{
    // Devices 0 and 2 are both checked, so the positions must hold for each of these device
    // settings.
    for (const int device : {0, 2}) {
        SCOPED_TRACE(device);
        core::ScriptedPrompter prompter;
        auto workspace = test::walletWorkspace(23, device, prompter);
        const QImage& empty = composedPage(*workspace);
        // The header's blue is sampled at (5, 100).
        EXPECT_TRUE(looksLike(empty, 5, 100, opaque(0x12B7F5))) << "the blue header";
        EXPECT_TRUE(whiteAt(empty, 253)) << "the first entry takes the first tile's place";

        // With one card, a tile starts at 251: not white at 249, white from 253, still white at
        // 408 and no longer at 416.
        walletLists(*workspace).wallet23 = {card(QStringLiteral("招商银行"))};
        const QImage& page = composedPage(*workspace);
        EXPECT_FALSE(whiteAt(page, 249));
        EXPECT_TRUE(whiteAt(page, 253));
        EXPECT_TRUE(whiteAt(page, 251 + 157));
        EXPECT_FALSE(whiteAt(page, 251 + 165));
        // The two entry tiles start at 430 and 564, 134 apart. Each has a non-white gap 3 pixels
        // above its top and stays white from 3 to 111 pixels below it.
        for (const int entryTop : {430, 430 + 134}) {
            EXPECT_FALSE(whiteAt(page, entryTop - 3)) << entryTop;
            EXPECT_TRUE(whiteAt(page, entryTop + 3)) << entryTop;
            EXPECT_TRUE(whiteAt(page, entryTop + 111)) << entryTop;
        }
        // (86, 320) is near the centre of the 93×139 icon area that starts at x 40 on the tile's
        // top.
        EXPECT_TRUE(looksLike(page, 40 + 46, 251 + 69, test::kCardIcon)) << "the icon in (40, y, 93, 139)";
    }
}

TEST(WalletPage, EachHeaderNumberShowsUnderItsOwnCaption)
{
    core::ScriptedPrompter prompter;
    auto workspace = test::walletWorkspace(23, 2, prompter);
    const auto header = [&] {
        const QImage& page = composedPage(*workspace);
        // Two 375×75 halves of the header band from y 126: the left one starts at x 0 and the
        // right one at x 375.
        return std::pair{page.copy(0, 126, 375, 75), page.copy(375, 126, 375, 75)};
    };
    const auto [balanceBefore, coinsBefore] = header();
    workspace->form.setText(QStringLiteral("编辑框124"), QStringLiteral("8888.88")); // captioned "余额"
    const auto [balanceAfter, coinsAfter] = header();
    EXPECT_NE(balanceAfter, balanceBefore) << "the box captioned 余额 fills \"余额 %s元\" on the left";
    // The right half must not change, so the balance box writes into its own caption only.
    EXPECT_EQ(coinsAfter, coinsBefore);
}

TEST(CardWalletPage, NoCardsShowsTheSavingsRowThenOnlyTheTwoEntryRows)
{
    for (const int device : {0, 1, 2}) {
        SCOPED_TRACE(device);
        core::ScriptedPrompter prompter;
        auto workspace = test::walletWorkspace(26, device, prompter);
        // Devices 0, 1 and 2 are checked, so these rows must be at the same places for each device
        // setting.
        const QImage& page = composedPage(*workspace);
        // Header to 200, the savings row at 241, the group at 384: two rows, then background.
        EXPECT_TRUE(whiteAt(page, 150));
        EXPECT_TRUE(looksLike(page, 36, 201, opaque(0xDEDEDE)));
        EXPECT_FALSE(whiteAt(page, 220));
        EXPECT_TRUE(whiteAt(page, 241 + 50));
        // Between the savings row and the grey line at 384, y 364 is not white.
        EXPECT_FALSE(whiteAt(page, 364));
        EXPECT_TRUE(looksLike(page, 36, 384, opaque(0xDEDEDE)));
        EXPECT_TRUE(whiteAt(page, 384 + 50));
        EXPECT_TRUE(looksLike(page, 36, 384 + 102, opaque(0xDEDEDE)));
        EXPECT_TRUE(whiteAt(page, 487 + 50));
        // Below the two entry rows at 384 and 487, which are 103 apart, y 600 is background and
        // not white.
        EXPECT_FALSE(whiteAt(page, 590 + 10));

        // One card takes the first row of the group at 384, and its icon is found at (54, 435).
        walletLists(*workspace).wallet26 = {card(QStringLiteral("招商银行"))};
        const QImage& withCard = composedPage(*workspace);
        EXPECT_TRUE(looksLike(withCard, 54, 384 + 51, test::kCardIcon)) << "the card's icon in its row";
        EXPECT_TRUE(whiteAt(withCard, 590 + 50)) << "the entries move down a row";
    }
}

TEST(WalletEditor, EachListRemovesItsOwnSelectionWithItsOwnMessage)
{
    core::ScriptedPrompter prompter;
    auto workspace = test::walletWorkspace(23, 2, prompter);
    core::Form& form = workspace->form;
    // A freshly made page-23 workspace starts with the archive's "23\bank_ico_1.png" as the editor
    // icon and with "5.0" and "520" in the two header boxes.
    EXPECT_EQ(form.picture(QStringLiteral("Icon_23")),
              workspace->archive().get(QStringLiteral("23\\bank_ico_1.png")));
    EXPECT_EQ(form.text(QStringLiteral("编辑框124")), QStringLiteral("5.0"));
    EXPECT_EQ(form.text(QStringLiteral("编辑框142")), QStringLiteral("520"));

    for (const int page : {23, 26}) {
        SCOPED_TRACE(page);
        // walletEditor(page) gives the control names for that page, so the same steps drive page
        // 23's controls and then page 26's.
        const wallets::Editor& names = walletEditor(page);
        // Kind index 1 gives "信用卡" for both cards added below. The second add differs only in its
        // bank name.
        form.setSelectedIndex(names.kind, 1);
        addBankCard(*workspace, page);
        form.setText(names.bank, QStringLiteral("second"));
        addBankCard(*workspace, page);
        // `cards` refers into the wallet lists, so the size checks after each removal see the live
        // list.
        std::vector<BankCard>& cards = walletLists(*workspace).of(page);
        ASSERT_EQ(cards.size(), 2u);
        EXPECT_EQ(cards[0].kind, QStringLiteral("信用卡"));
        // Each list-view row holds the card's fields as four tab-separated cells.
        EXPECT_EQ(form.items(names.cardList).at(1), QStringLiteral("True\tsecond\t信用卡\t3567"));

        prompter.messages.clear();
        // With no row selected, the removal raises exactly one message, the page's own
        // emptySelection text, and removes nothing.
        form.setSelectedIndex(names.cardList, -1);
        removeSelectedBankCard(*workspace, page, prompter);
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].text, names.emptySelection);
        EXPECT_EQ(cards.size(), 2u);
        form.setSelectedIndex(names.cardList, 0);
        // The scripted answer `true` confirms the removal prompt. Row 0 is then removed and
        // "second" moves to the front.
        prompter.answers = {true};
        removeSelectedBankCard(*workspace, page, prompter);
        ASSERT_EQ(cards.size(), 1u);
        EXPECT_EQ(cards[0].bank, QStringLiteral("second"));
    }
    EXPECT_EQ(walletLists(*workspace).wallet23.size(), 1u) << "26's removal left 23's list alone";

    prompter.answers = {true};
    // Removing all cards, once confirmed, clears page 23's list and leaves page 26's list alone.
    removeAllBankCards(*workspace, 23, prompter);
    EXPECT_TRUE(walletLists(*workspace).wallet23.empty());
    EXPECT_EQ(walletLists(*workspace).wallet26.size(), 1u);
    // Page 23's list is already empty here; switching to 26 must not refill it.
    screen::switchPage(*workspace, 26, prompter);
    EXPECT_TRUE(walletLists(*workspace).wallet23.empty());
    screen::switchPage(*workspace, 9, prompter);
    EXPECT_TRUE(walletLists(*workspace).wallet26.empty()) << "leaving 26 empties its list";
}

} // namespace
} // namespace kelvora::pages::wallets_page_test
