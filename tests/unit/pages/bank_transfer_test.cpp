// The bank-transfer pages (7, 10, 11): their rows per page type, direction and switches, the
// progress bar's third time, the empty band before a card's statement link, the question band
// and the light area, scrolling, and the set-ups and buttons.
#include "alipay_detail_fixture.h"

#include "core/prompter.h"
#include "draw/text.h"
#include "pages/payment/alipay_detail_parts.h"
#include "pages/payment/bank_transfer/bank_transfer_controls.h"
#include "pages/payment/bank_transfer/bank_transfer_rows.h"
#include "pages/payment/bank_transfer/bank_transfer_setup.h"
#include "pages/payment/mock_up_notice.h"
#include "screen/page_switch.h"

#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::bank_transfer_test {

using namespace test;
using namespace bank_transfer;

namespace {

// Colour of the row separators. isHairline tests for it.
constexpr QRgb kHairline = 0xFFE5E5E5;
// Colour of the light area that fills the page below its content.
constexpr QRgb kLightArea = 0xFFF5F5F9;

std::unique_ptr<screen::Workspace> setUpPage(int pageType)
{
    auto workspace = detailWorkspace(pageType);
    core::ScriptedPrompter prompter;
    // The set-up's messages go to a local prompter and are dropped. On page 7 that includes the
    // mock-up warning.
    workspace->module()->setUp(*workspace, prompter);
    return workspace;
}

bool isHairline(const QImage& layer, int y, int left)
{
    // Samples every 5th pixel from left to the layer's right edge. A row counts only if every
    // sample matches the hairline colour.
    for (int x = left; x < layer.width(); x += 5) {
        if (!looksLike(layer, x, y, kHairline))
            return false;
    }
    return true;
}

} // namespace

TEST(BankTransferRows, EachPageTypeDirectionAndSwitchHasItsRowsInOrder)
{
    struct Case {
        int pageType;
        int direction; // 组合框2: 0 to the bank, 1 from it
        bool notify;   // 选择框8
        QStringList labels;
    };
    const Case cases[] = {
        {10, 0, true, {"对方账户", "理由", "创建时间"}},
        {11, 0, true, {"对方账户", "理由", "付款明细", "创建时间"}},
        {7, 0, true, {"通知对方", "转账到", "理由", "到账时间", "付款明细", "创建时间"}},
        {7, 0, false, {"转账到", "理由", "到账时间", "付款明细", "创建时间"}},
        {7, 1, true, {"充值方式", "创建时间"}},
    };
    for (const Case& c : cases) {
        // A fresh form with both editors' fields declared, so each case's rows depend only on its
        // page type, direction and switch.
        core::Form form;
        declareBankTransferEditor(form);
        declareTransferEditor(form);
        form.setSelectedIndex(kDirection, c.direction);
        form.setChecked(kNotifyRow, c.notify);
        EXPECT_EQ(labelsOf(bankTransferRows(form, c.pageType)), c.labels) << c.pageType << " " << c.direction;
    }
}

TEST(BankTransferRows, TheArrivalStepShowsAnExpectedTimeUntilTheMoneyArrives)
{
    struct Case {
        QString field;
        bool done;
        QString shown;
    };
    const Case cases[] = {
        {"预计 01-05 11:05 之前", false, "预计 01-05 11:05 之前"}, // as the "取" button writes it
        {"预计 01-05 11:05 之前", true, "01-05 11:05"},
        {"01-05 11:05", false, "预计 01-05 11:05 之前"},
        {"01-05 11:05", true, "01-05 11:05"},
        {"", false, ""},
    };
    // When the step is done, the time is shown bare. When it is not, the time is wrapped in the
    // "预计 … 之前" wording, whichever form the field holds. An empty field stays empty.
    for (const Case& c : cases)
        EXPECT_EQ(alipay_detail::arrivalStepTime(c.field, c.done), c.shown)
            << c.field.toStdString() << c.done;
}

TEST(BankTransferPage, ACardTransferLeavesAnEmptyRowBeforeItsStatementLink)
{
    auto workspace = setUpPage(11);
    // With the question band off, the lowest hairlines belong to the rows and the content's end.
    workspace->form.setChecked(transfer::kQuestionBand, false);
    const auto hairlines = [&](int kind) {
        workspace->form.setSelectedIndex(transfer::kKind, kind);
        const QImage layer = renderPage(*workspace);
        std::vector<int> full, indented;
        for (int y = 0; y < layer.height(); ++y) {
            // A line that is full from x 32 is also full from x 172, so the else keeps the
            // indented list to lines that start only further right.
            if (isHairline(layer, y, 32))
                full.push_back(y);
            else if (isHairline(layer, y, 172))
                indented.push_back(y);
        }
        return std::pair{full, indented};
    };
    const auto [plainFull, plainIndented] = hairlines(0);
    const auto [cardFull, cardIndented] = hairlines(1);
    // Plain: a line under each of the four rows, then the content's end.
    ASSERT_GE(plainFull.size(), 5u);
    EXPECT_TRUE(plainIndented.empty());
    // Each plain row is 94 high. Counting back from the end, the last line is the content's end
    // and the fourth from last lies under the reason row.
    const int reasonBottom = plainFull[plainFull.size() - 4];       // under "理由"
    EXPECT_EQ(plainFull[plainFull.size() - 3], reasonBottom + 94);  // under "付款明细"
    EXPECT_EQ(plainFull[plainFull.size() - 2], reasonBottom + 188); // under "创建时间"

    // Card: no line under "付款明细", an empty row, the link row from x = 171, then "创建时间".
    ASSERT_EQ(cardIndented, std::vector<int>{reasonBottom + 188});
    // This takes the second and third lines from the end and skips the content's end. They sit two
    // and three rows below the indented line: +282 and +376.
    const std::vector<int> tail(cardFull.end() - 3, cardFull.end() - 1);
    EXPECT_EQ(tail, (std::vector<int>{reasonBottom + 282, reasonBottom + 376}));
}

TEST(BankTransferPage, LongValuesStayInsideTheirRow)
{
    auto workspace = setUpPage(10);
    const auto lines = [&] {
        const QImage layer = renderPage(*workspace);
        std::vector<int> rows;
        for (int y = 0; y < layer.height(); ++y) {
            if (isHairline(layer, y, 32))
                rows.push_back(y);
        }
        return rows;
    };
    const std::vector<int> shortReason = lines();
    // 120 copies of one CJK character. The hairline rows must not move, so the long reason does
    // not make its row taller.
    workspace->form.setText(transfer::kReason, QString(120, QChar(0x8F6C)));
    EXPECT_EQ(lines(), shortReason);

    // Whole lines only: what the row shows ends in "…" and fits the row's height.
    const draw::Font font = draw::makeFont(draw::test::carriedFonts(), 1, 28);
    draw::StringFormat format;
    format.lineAlignment = draw::StringAlignment::Center;
    const QString shown = alipay_detail::fitTextToBox(QString(120, QChar(0x8F6C)), font, format, 465, 95);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    EXPECT_LE(draw::measureText(shown, font, format, {0, 0, 465, 0}).bounds.height, 95);
    EXPECT_GT(shown.size(), 20);
}

TEST(BankTransferPage, TheQuestionBandAndTheLightAreaCloseThePage)
{
    auto workspace = setUpPage(10);
    int withBand = 0, withoutBand = 0;
    const QImage banded = renderPage(*workspace, 0, &withBand);
    workspace->form.setChecked(transfer::kQuestionBand, false);
    const QImage plain = renderPage(*workspace, 0, &withoutBand);
    // The question band adds exactly 116 pixels to the content height.
    EXPECT_EQ(withBand - withoutBand, 116);
    for (const auto& [layer, bottom] : {std::pair{banded, withBand}, std::pair{plain, withoutBand}}) {
        // The row at y = content height is a full-width hairline. The light area starts just below
        // it and reaches the layer's bottom-right pixel.
        EXPECT_TRUE(isHairline(layer, bottom, 0)) << bottom;
        // Every column of the light area down to the layer's bottom.
        EXPECT_TRUE(looksLike(layer, 0, bottom + 1, kLightArea));
        EXPECT_TRUE(looksLike(layer, layer.width() - 1, layer.height() - 1, kLightArea));
    }
}

TEST(BankTransferPage, ScrollingMovesEveryElementUp)
{
    auto workspace = setUpPage(7);
    workspace->form.setSelectedIndex(kKind, 1);
    int height = 0;
    const QImage top = renderPage(*workspace, 0, &height);
    // The content must be taller than the layer, or the scroll below would be zero or negative.
    ASSERT_GT(height, top.height());
    // The largest useful scroll puts the content's end at the layer's bottom. The overlap of
    // top.height() - scroll rows must match pixel for pixel.
    const int scroll = height - top.height();
    const QImage scrolled = renderPage(*workspace, scroll);
    const int kept = top.height() - scroll;
    EXPECT_EQ(scrolled.copy(0, 0, top.width(), kept), top.copy(0, scroll, top.width(), kept));
}

TEST(BankTransferPage, TheBadgeShowsOnTheTransferPagesOnly)
{
    auto transfer = setUpPage(10);
    transfer->form.setSelectedIndex(transfer::kMembership, 3);
    // Membership 3 draws the level-3 badge at 85,365 in its 28x28 size. Membership 0 draws none.
    EXPECT_EQ(kelvora::test::boundsOf(renderPage(*transfer), detailBadgeColour(3)), QRect(85, 365, 28, 28));
    transfer->form.setSelectedIndex(transfer::kMembership, 0);
    EXPECT_TRUE(kelvora::test::boundsOf(renderPage(*transfer), detailBadgeColour(3)).isEmpty());
}

TEST(BankTransferSetUp, PageSevenTakesTheTimesTheBankEmblemAndWarns)
{
    // Starting on page 0 and switching to 7 runs the set-up through the page switch. The times
    // come from the fixture's fixed clock.
    auto workspace = detailWorkspace(0);
    core::ScriptedPrompter prompter;
    screen::switchPage(*workspace, 7, prompter);
    const core::Form& form = workspace->form;
    EXPECT_EQ(form.text(kPaidTime), QStringLiteral("01-05 09:05"));
    EXPECT_EQ(form.text(kProcessingTime), QStringLiteral("01-05 09:05"));
    // The arrival time is the paid time plus two hours, 09:05 to 11:05, in the expected-time
    // wording.
    EXPECT_EQ(form.text(kArrivedTime), QStringLiteral("预计 01-05 11:05 之前"));
    // The icon holds the archive's own bank-emblem bytes.
    EXPECT_EQ(form.picture(kIcon), workspace->archive().get(alipay_detail::kBankEmblemPiece));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, QString::fromUtf16(kMockUpNotice));
    EXPECT_EQ(prompter.messages[0].caption, QStringLiteral("Kelvora"));
    EXPECT_EQ(prompter.messages[0].icon, core::PromptIcon::Warning);
}

TEST(BankTransferSetUp, TheDirectionShowsTheFieldsOfPayingToTheBankOnlyForIt)
{
    auto workspace = setUpPage(7);
    core::Form& form = workspace->form;
    for (const QString& name : kPayingFields)
        EXPECT_TRUE(form.visible(name)) << name.toStdString();
    // Setting the direction changes nothing by itself. showBankTransferDirection has to be called
    // to apply it to visibility.
    form.setSelectedIndex(kDirection, 1);
    showBankTransferDirection(form);
    for (const QString& name : kPayingFields)
        EXPECT_FALSE(form.visible(name)) << name.toStdString();
    // The bank field stays visible in both directions.
    EXPECT_TRUE(form.visible(kBank));
}

TEST(BankTransferSetUp, PagesTenAndElevenFillTheirFieldsAndShowThePaymentFieldsOnElevenOnly)
{
    for (const int pageType : {10, 11}) {
        auto workspace = setUpPage(pageType);
        const core::Form& form = workspace->form;
        // The payment field, its label and the kind selector are shown on page 11 and hidden on
        // page 10.
        EXPECT_EQ(form.visible(transfer::kPayment), pageType == 11);
        EXPECT_EQ(form.visible(transfer::kPaymentLabel), pageType == 11);
        EXPECT_EQ(form.visible(transfer::kKind), pageType == 11);
        // Both pages fill the creation time with the full date from the fixed clock and select
        // status 1.
        EXPECT_EQ(form.text(transfer::kCreated), QStringLiteral("2024-01-05 09:05"));
        EXPECT_FALSE(form.text(transfer::kName).isEmpty());
        EXPECT_TRUE(form.text(transfer::kAccount).contains(u'@'));
        EXPECT_FALSE(form.picture(transfer::kIcon).isEmpty());
        EXPECT_EQ(form.selectedIndex(transfer::kStatus), 1);
    }
}

TEST(BankTransferButtons, TheRandomAvatarGoesIntoEveryPictureBoxThatExists)
{
    // The page is never set up, so only the boxes declared below exist in the form.
    auto workspace = detailWorkspace(10);
    core::Form& form = workspace->form;
    const QStringList existing{QStringLiteral("icon_3_4"), QStringLiteral("Icon_1"), transfer::kIcon,
                               QStringLiteral("Icon_20")};
    form.declare(existing);
    transferRandomAvatar(*workspace);
    const QByteArray avatar = form.picture(transfer::kIcon);
    ASSERT_FALSE(avatar.isEmpty());
    for (const QString& box : existing)
        EXPECT_EQ(form.picture(box), avatar) << box.toStdString();
    // Any shared avatar box that was not declared is still not declared afterwards: the avatar is
    // never put into a box that does not exist.
    for (const QString& box : transfer::kSharedAvatarBoxes) {
        if (!existing.contains(box)) {
            EXPECT_FALSE(form.contains(box)) << box.toStdString();
        }
    }
}

} // namespace kelvora::pages::bank_transfer_test
