// The card wall (page 9): cards and dashed entries where the device model puts them, amounts
// with and without units, the bottom picture below short and long content, the set-up's
// fresh cards.
#include "pages/payment/card_wall/card_wall_editor.h"
#include "pages/payment/card_wall/card_wall_lists.h"
#include "pages/payment/card_wall/card_wall_page.h"
#include "pages/payment/card_wall/wallet_bottom.h"
#include "unit/pages/card_wall_fixture.h"

#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::card_wall_page_test {
namespace {

using test::composedPage;
using test::looksLike;
using test::opaque;

// Held without alpha; every check passes it through opaque(), which sets the alpha byte to 0xFF
// before comparing.
constexpr QRgb kBackground = 0xF2F2F2;
constexpr QRgb kCardBlue = 0x2286BD; // the balance card's 0xBD8622

// One row per device index (0..2) that walletWorkspace accepts, with that device's card height and
// dashed entry height; devices 0 and 1 share the same sizes.
struct DeviceCase {
    int device;
    int cardHeight;
    int entryHeight;
};
const DeviceCase kDevices[] = {{0, 110, 112}, {1, 110, 112}, {2, 126, 127}};

// With the card list cleared, only the two dashed entries are left; the second starts one entry
// height and a 20-px gap below the first, e.g. 39 + 127 + 20 = 186 on device 2.
TEST(CardWallPage, AnEmptyWallDrawsTheTwoDashedEntriesFrom39)
{
    for (const DeviceCase& c : kDevices) {
        SCOPED_TRACE(c.device);
        core::ScriptedPrompter prompter;
        auto workspace = test::walletWorkspace(9, c.device, prompter);
        cardWallLists(*workspace).cards.clear();
        const QImage& page = composedPage(*workspace);
        const int middle = page.width() / 2;
        EXPECT_TRUE(looksLike(page, middle, 37, opaque(kBackground)));
        // Each entry is checked just outside and just inside its top and bottom rows, so an
        // off-by-one in the entry's top or height shows up on one side or the other.
        for (const int top : {39, 39 + c.entryHeight + 20}) {
            EXPECT_TRUE(looksLike(page, middle, top - 2, opaque(kBackground))) << top;
            EXPECT_TRUE(looksLike(page, middle, top + 3, opaque(0xFFFFFF))) << top;
            EXPECT_TRUE(looksLike(page, middle, top + c.entryHeight - 4, opaque(0xFFFFFF))) << top;
            EXPECT_TRUE(looksLike(page, middle, top + c.entryHeight + 2, opaque(kBackground))) << top;
        }
    }
}

TEST(CardWallPage, CardsTakeTheDevicesHeightAndStackFrom41)
{
    for (const DeviceCase& c : kDevices) {
        SCOPED_TRACE(c.device);
        core::ScriptedPrompter prompter;
        auto workspace = test::walletWorkspace(9, c.device, prompter);
        const QImage& page = composedPage(*workspace);
        // The second default card is the blue balance card, one card and a gap below the first.
        const int top = 41 + c.cardHeight + 22;
        const int x = page.width() - 40;
        // A wide tolerance (40) on the rows outside the card and a narrow one (4) on the rows
        // inside it pin both card edges to within a pixel or two.
        EXPECT_FALSE(looksLike(page, page.width() / 2, top - 2, opaque(kCardBlue), 40));
        EXPECT_TRUE(looksLike(page, page.width() / 2, top + 1, opaque(kCardBlue), 4));
        EXPECT_TRUE(looksLike(page, x, top + 12, opaque(kCardBlue), 4));
        EXPECT_TRUE(looksLike(page, x, top + c.cardHeight - 1, opaque(kCardBlue), 4));
        EXPECT_FALSE(looksLike(page, x, top + c.cardHeight + 1, opaque(kCardBlue), 40));
        // The card's icon sits centred in its first 97 px.
        EXPECT_TRUE(looksLike(page, 30 + 48, top + c.cardHeight / 2, test::kCardIcon));
    }
    // Device 6 uses one size for both fonts; device 4's amount font is smaller.
    EXPECT_EQ(cardWallSizes(screen::DeviceModel::IPhone6).nameFont, 35);
    EXPECT_EQ(cardWallSizes(screen::DeviceModel::IPhone6).amountFont, 35);
    EXPECT_EQ(cardWallSizes(screen::DeviceModel::IPhone4).amountFont, 32);
}

// An amount with a unit that reads as a number is shown with its unit, and a whole number gains
// ".00" while "12.5" keeps its own digits; text that is not a number becomes "0.00". Without a
// unit the amount is shown exactly as typed, including an empty one.
TEST(CardWallPage, AmountsShowTheirUnitInMoneyFormOrAsTyped)
{
    struct Case {
        const char16_t* amount;
        const char16_t* unit;
        const char16_t* shown;
    };
    const Case cases[] = {
        {u"1314", u"元", u"1314.00 元"}, {u"12.5", u"Q币", u"12.5 Q币"}, {u"abc", u"元", u"0.00 元"},
        {u"尾数4521", u"", u"尾数4521"}, {u"1,314", u"", u"1,314"},      {u"", u"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cardAmountText(QString::fromUtf16(c.amount), QString::fromUtf16(c.unit)),
                  QString::fromUtf16(c.shown));
}

// placeBottomPicture takes the content's bottom, the layer's height and the picture's height.
TEST(CardWallPage, TheBottomPictureSits30AboveTheBottomOrFollowsTheContent)
{
    struct Case {
        int contentBottom;
        int pictureTop;
        int contentEnd;
    };
    // Layer 1000 high, picture 36 high: short content ends at its own y; long content scrolls
    // 36 + 74 past it with the picture 43 below.
    const Case cases[] = {{300, 934, 320}, {979, 934, 999}, {980, 1043, 1110}, {1500, 1563, 1630}};
    for (const Case& c : cases) {
        const BottomPlacement placement = placeBottomPicture(c.contentBottom, 1000, 36);
        EXPECT_EQ(placement.pictureTop, c.pictureTop) << c.contentBottom;
        EXPECT_EQ(placement.contentEnd, c.contentEnd) << c.contentBottom;
    }

    core::ScriptedPrompter prompter;
    auto workspace = test::walletWorkspace(9, 1, prompter);
    const QImage& page = composedPage(*workspace);
    // With the picture's bottom 30 above the layer's end, height − 31 is its last row and height −
    // 29 is already below it.
    EXPECT_TRUE(looksLike(page, page.width() / 2, page.height() - 31, test::kBottomPicture));
    EXPECT_FALSE(looksLike(page, page.width() / 2, page.height() - 29, test::kBottomPicture));
    EXPECT_FALSE(workspace->form.visible(screen::kScrollBarName)) << "short content does not scroll";

    std::vector<WalletCard>& cards = cardWallLists(*workspace).cards;
    // Ten copies of the first card make the content far taller than the layer, which forces the
    // scroll range.
    cards.resize(10, cards.front());
    screen::compose(*workspace, screen::ComposeMode::All);
    // 19 + 10 × (22 + 110) + 2 × (20 + 112) = 1603; + 20 + 36 + 74.
    EXPECT_TRUE(workspace->form.visible(screen::kScrollBarName));
    // The scroll range is the content's end (1733) less the visible page layer's height.
    EXPECT_EQ(workspace->form.control(screen::kScrollBarName).maximum,
              1733 - workspace->layers.page.height());
}

// Each time page 9 is chosen it builds the Q币 and 余额 cards afresh, with whole amounts from 0 to
// 999.
TEST(CardWallPage, ComingBackGivesTheTwoDefaultCardsWithNewAmounts)
{
    core::ScriptedPrompter prompter;
    auto workspace = test::walletWorkspace(9, 2, prompter);
    std::vector<WalletCard>& cards = cardWallLists(*workspace).cards;
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].name, QStringLiteral("Q币"));
    EXPECT_EQ(cards[0].unit, QStringLiteral("Q币"));
    EXPECT_EQ(cards[1].name, QStringLiteral("余额"));
    EXPECT_EQ(cards[1].unit, QStringLiteral("元"));
    // The stored colour carries an alpha of 0xFE, not 0xFF.
    EXPECT_EQ(cards[1].colour, 0xFE2286BDu);
    const QStringList before{cards[0].amount, cards[1].amount};
    for (const QString& amount : before) {
        bool whole = false;
        const int value = amount.toInt(&whole);
        EXPECT_TRUE(whole && value >= 0 && value <= 999) << amount.toStdString();
    }

    workspace->form.setText(QStringLiteral("编辑框49"), QStringLiteral("added"));
    addCard(*workspace);
    ASSERT_EQ(cards.size(), 3u);
    // Switching away empties both the card list and its list control, so anything added there does
    // not come back.
    screen::switchPage(*workspace, 23, prompter);
    EXPECT_TRUE(cardWallLists(*workspace).cards.empty());
    EXPECT_TRUE(workspace->form.items(QStringLiteral("list_9")).isEmpty());
    screen::switchPage(*workspace, 9, prompter);
    ASSERT_EQ(cards.size(), 2u) << "the added card is gone";
    // The reference taken before the switches is read again here, so the same lists object is
    // refilled instead of being replaced.
    EXPECT_NE((QStringList{cards[0].amount, cards[1].amount}), before);
    EXPECT_EQ(workspace->form.items(QStringLiteral("list_9")).size(), 2);
    EXPECT_TRUE(prompter.messages.empty());
}

// Items 0 and 1 are the Q币 and balance cards, with units and ".00" amounts. Items 2 and 3 are bank
// cards with no unit and a "尾数" amount. Each item fills the colour into both tags as an unsigned
// decimal and sets the icon picture.
TEST(CardWallEditor, QuickFillFillsEachItemsCardAndMoreOnlySaysSo)
{
    core::ScriptedPrompter prompter;
    auto workspace = test::walletWorkspace(9, 2, prompter);
    core::Form& form = workspace->form;
    struct Case {
        int item;
        const char16_t* name;
        const char16_t* unit;
        std::uint32_t colour;
        bool tail;
    };
    const Case cases[] = {{0, u"Q币", u"Q币", 0x4DC1F0, false},
                          {1, u"余额", u"元", 0xBD8622, false},
                          {2, u"招商银行-储蓄卡", u"", 0x4D4DD6, true},
                          {3, u"农业银行-储蓄卡", u"", 0xA2B52A, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        form.setSelectedIndex(QStringLiteral("组合框20"), c.item);
        quickFillCard(*workspace, prompter);
        EXPECT_EQ(form.text(QStringLiteral("编辑框49")), QString::fromUtf16(c.name));
        EXPECT_EQ(form.text(QStringLiteral("编辑框108")), QString::fromUtf16(c.unit));
        EXPECT_EQ(form.tag(QStringLiteral("selectcolor_9")), QString::number(c.colour));
        EXPECT_EQ(form.tag(QStringLiteral("Icon_9_list")), QString::number(c.colour));
        EXPECT_FALSE(form.picture(QStringLiteral("Icon_9_list")).isEmpty());
        const QString amount = form.text(QStringLiteral("编辑框50"));
        EXPECT_EQ(amount.startsWith(QStringLiteral("尾数")), c.tail) << amount.toStdString();
        EXPECT_EQ(amount.endsWith(QStringLiteral(".00")), !c.tail) << amount.toStdString();
    }
    const QString nameBefore = form.text(QStringLiteral("编辑框49"));
    const QString amountBefore = form.text(QStringLiteral("编辑框50"));
    // Index 4 lies past the cards quickFillCard knows: it only shows one message and leaves the
    // name and amount boxes as they were.
    form.setSelectedIndex(QStringLiteral("组合框20"), 4);
    quickFillCard(*workspace, prompter);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(prompter.messages[0].text.startsWith(
        QStringLiteral("因作者的能力有限,暂时只有这么多资源!\r\n\r\n若想投稿请把高清图片发送到")));
    EXPECT_EQ(form.text(QStringLiteral("编辑框49")), nameBefore);
    EXPECT_EQ(form.text(QStringLiteral("编辑框50")), amountBefore);
}

TEST(CardWallEditor, ListRowsShowTheColourAsASignedNumber)
{
    const WalletCard card{
        {}, QStringLiteral("余额"), 0xFE2286BDu, QStringLiteral("88"), QStringLiteral("元")};
    // 0xFE2286BD read as a signed 32-bit value is 4263675581 − 4294967296 = −31291715. The row
    // joins a "True" flag, the name, that number, the amount and the unit with tabs.
    EXPECT_EQ(cardListRow(card), QStringLiteral("True\t余额\t-31291715\t88\t元"));
}

} // namespace
} // namespace kelvora::pages::card_wall_page_test
