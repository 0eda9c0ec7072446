// The transfer-details pages (3, 4, 18): their rows per page type and state, values that wrap
// pushing the rows below down, the timeline's times following its picture, scrolling, the
// badge, and the set-ups and buttons.
#include "alipay_detail_fixture.h"

#include "core/prompter.h"
#include "pages/payment/mock_up_notice.h"
#include "pages/payment/transfer_details/transfer_details_controls.h"
#include "pages/payment/transfer_details/transfer_details_rows.h"
#include "pages/payment/transfer_details/transfer_details_setup.h"
#include "screen/page_switch.h"

#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::transfer_details_test {

using namespace test;
using namespace transfer_details;

namespace {

constexpr QRgb kSeparator = 0xFFE0E0E0; // above "创建时间"
constexpr QRgb kLightArea = 0xFFF5F5F9;

std::unique_ptr<screen::Workspace> setUpPage(int pageType, int timelineHeight = 200)
{
    auto workspace = detailWorkspace(pageType, timelineHeight);
    core::ScriptedPrompter prompter;
    workspace->module()->setUp(*workspace, prompter);
    return workspace;
}

// The y of the hairline above "创建时间".
int separatorRow(const QImage& layer)
{
    const auto rows = rowsOf(layer, kSeparator, 31, layer.width() - 1);
    return rows.empty() ? -1 : rows.front();
}

int lightAreaTop(const QImage& layer)
{
    const auto rows = rowsOf(layer, kLightArea, 0, layer.width() - 1);
    return rows.empty() ? -1 : rows.front();
}

} // namespace

TEST(TransferDetailsRows, EachPageTypeAndStateHasItsRowsInOrder)
{
    struct Case {
        int pageType;
        int bankCardStatus; // 组合框19: 0 processing, 1 done
        QStringList labels;
    };
    const Case cases[] = {
        {3, 0, {"转款说明", "对方用户", "创建时间"}},
        {4, 0, {"付款方式", "转款说明", "对方用户", "创建时间"}},
        {18,
         0,
         {"付款方式", "转款说明", "处理进度", "温馨提示", "通知对方", "转账到", "到账时间", "创建时间"}},
        {18, 1, {"付款方式", "转款说明", "处理进度", "通知对方", "转账到", "到账时间", "创建时间"}},
    };
    for (const Case& c : cases) {
        core::Form form;
        declareTransferDetailsEditor(form);
        declareBankCardDetailsEditor(form);
        form.setSelectedIndex(bank_card::kStatus, c.bankCardStatus);
        EXPECT_EQ(labelsOf(detailRows(form, c.pageType)), c.labels) << c.pageType << " " << c.bankCardStatus;
    }
}

TEST(TransferDetailsRows, ValuesComeFromThePagesOwnFields)
{
    core::Form form;
    declareTransferDetailsEditor(form);
    declareBankCardDetailsEditor(form);
    form.setText(kPayment, QStringLiteral("余额宝"));
    form.setText(kName, QStringLiteral("张三"));
    form.setText(kAccount, QStringLiteral("ab****@qq.com"));
    form.setText(bank_card::kPayment, QStringLiteral("花呗"));

    const auto sent = detailRows(form, 4);
    EXPECT_EQ(sent[0].value, QStringLiteral("余额宝"));
    EXPECT_EQ(sent[2].value, QStringLiteral("张三 ab****@qq.com"));

    const auto card = detailRows(form, 18);
    EXPECT_EQ(card[0].value, QStringLiteral("花呗"));
    EXPECT_EQ(card[5].value, QStringLiteral("中国银行 (5122) Kelvora"));
    EXPECT_EQ(card[6].value, QStringLiteral("2小时内到帐"));
}

// Rendered twice on one workspace, first with the note that set-up left, then with forty
// characters, so only the note differs; height receives the full content height, which can exceed
// the layer.
TEST(TransferDetailsPage, ALongValueWrapsAndPushesTheRowsBelowDown)
{
    auto workspace = setUpPage(3);
    const QImage shortNote = renderPage(*workspace);
    workspace->form.setText(kNote, QString(40, QChar(0x8F6C))); // "转" forty times: three lines or more
    int height = 0;
    const QImage longNote = renderPage(*workspace, 0, &height);

    // The separator sits below the note row, so it moves down by the wrapped lines' extra height;
    // the light area must move by exactly the same amount, so nothing between the note and it was
    // stretched.
    const int shift = separatorRow(longNote) - separatorRow(shortNote);
    EXPECT_GT(shift, 60);
    EXPECT_EQ(lightAreaTop(longNote) - lightAreaTop(shortNote), shift);
    // The content's reported height ends exactly where the light area begins, so the light area
    // does not count as content.
    EXPECT_EQ(lightAreaTop(longNote), height);
}

TEST(TransferDetailsPage, TheTimelinesTimesAndTheRowsBelowFollowItsPicture)
{
    // The third time sits at the picture's bottom, and the rows after it move with it.
    auto shortLine = setUpPage(18, 200);
    // The two workspaces differ only in the timeline picture's height, 200 against 300, so the
    // separator below it must move down by exactly the 100 px difference.
    auto tallLine = setUpPage(18, 300);
    const QImage shortLayer = renderPage(*shortLine);
    const QImage tallLayer = renderPage(*tallLine);
    EXPECT_EQ(separatorRow(tallLayer) - separatorRow(shortLayer), 100);

    const int width = shortLayer.width();
    // Scans upward from the timeline's bottom edge across a fixed column band to the right of the
    // picture; the first row holding any pixel more than 8 away from white is the lowest row of
    // the times' text, and -1 means none was found.
    const auto lowestTimeInk = [width](const QImage& layer, int timelineTop, int timelineHeight) {
        const int left = width - 455 + 160 + 1;
        for (int y = timelineTop + timelineHeight; y > timelineTop; --y) {
            for (int x = left; x < width - 30; ++x) {
                if (!looksLike(layer, x, y, 0xFFFFFFFF, 8))
                    return y;
            }
        }
        return -1;
    };
    const QRect shortTimeline = kelvora::test::boundsOf(shortLayer, kTimelineColour);
    const QRect tallTimeline = kelvora::test::boundsOf(tallLayer, kTimelineColour);
    // The picture must be drawn at the requested height from the same top in both layers, so any
    // difference in ink rows comes from the height alone.
    ASSERT_EQ(tallTimeline.height(), 300);
    ASSERT_EQ(tallTimeline.top(), shortTimeline.top());
    const int shortInk = lowestTimeInk(shortLayer, shortTimeline.top(), 200);
    const int tallInk = lowestTimeInk(tallLayer, tallTimeline.top(), 300);
    // Requiring the lowest ink below top + 150 of the 200-px picture shows it belongs to the third
    // time at the picture's bottom, not to an upper time.
    ASSERT_GT(shortInk, shortTimeline.top() + 150);
    EXPECT_EQ(tallInk - shortInk, 100);
}

TEST(TransferDetailsPage, ScrollingMovesEveryElementUp)
{
    auto workspace = setUpPage(18);
    workspace->form.setText(bank_card::kNote, QString(200, QChar(0x8F6C)));
    int height = 0;
    const QImage top = renderPage(*workspace, 0, &height);
    ASSERT_GT(height, top.height());
    // Scrolling by height minus layer height shows the bottom of the content; for example a
    // 1334-high layer with 1600 of content gives a scroll of 266.
    const int scroll = height - top.height();
    const QImage scrolled = renderPage(*workspace, scroll);
    // With that example, rows 0 to 1067 of the scrolled layer must match rows 266 to 1333 of the
    // unscrolled one pixel for pixel, so every element moved up by the same amount.
    EXPECT_EQ(scrolled.copy(0, 0, top.width(), top.height() - scroll),
              top.copy(0, scroll, top.width(), top.height() - scroll));
    // The light area starts right below the question line, at the layer's bottom.
    EXPECT_TRUE(rowsOf(scrolled, kLightArea, 0, top.width() - 1).empty());
}

TEST(TransferDetailsPage, TheBadgeFollowsTheMembershipLevel)
{
    auto workspace = setUpPage(3);
    // Level 0 is included while the inner loop checks only badges 1 to 4, so at level 0 none of
    // the four colours may be drawn, and at any other level only the matching one.
    for (int level = 0; level <= 4; ++level) {
        workspace->form.setSelectedIndex(kMembership, level);
        const QImage layer = renderPage(*workspace);
        for (int other = 1; other <= 4; ++other) {
            const bool drawn = !kelvora::test::boundsOf(layer, detailBadgeColour(other)).isEmpty();
            EXPECT_EQ(drawn, other == level) << level << " " << other;
        }
    }
}

// Page 3 hides the payment field, its label and the kind, while page 4 shows all three; both get
// the same creation time, amount and membership index from set-up.
TEST(TransferDetailsSetUp, PagesThreeAndFourFillTheirFieldsAndShowThePaymentFieldsOnFourOnly)
{
    for (const int pageType : {3, 4}) {
        auto workspace = setUpPage(pageType);
        const core::Form& form = workspace->form;
        EXPECT_EQ(form.visible(kPayment), pageType == 4);
        EXPECT_EQ(form.visible(kPaymentLabel), pageType == 4);
        EXPECT_EQ(form.visible(kKind), pageType == 4);
        EXPECT_EQ(form.text(kCreated), QStringLiteral("2024-01-05 09:05"));
        EXPECT_FALSE(form.text(kName).isEmpty());
        EXPECT_TRUE(form.text(kAccount).contains(u'@'));
        EXPECT_FALSE(form.picture(kAvatar).isEmpty());
        EXPECT_EQ(form.text(kAmount), QStringLiteral("1314.00"));
        EXPECT_EQ(form.selectedIndex(kMembership), 1);
    }
}

TEST(TransferDetailsSetUp, PageEighteenTakesTheTimesTheBankEmblemAndWarns)
{
    // Starting on page 0 and reaching 18 through switchPage runs the set-up as a page switch
    // would, and the scripted prompter records every message raised.
    auto workspace = detailWorkspace(0);
    core::ScriptedPrompter prompter;
    screen::switchPage(*workspace, 18, prompter);
    const core::Form& form = workspace->form;
    EXPECT_EQ(form.text(bank_card::kCreated), QStringLiteral("2024-01-05 09:05"));
    EXPECT_EQ(form.text(bank_card::kPaidTime), QStringLiteral("01-05 09:05"));
    EXPECT_EQ(form.text(bank_card::kProcessingTime), QStringLiteral("01-05 09:05"));
    // The arrival estimate is two hours after the paid time, 09:05 becoming 11:05; only the
    // creation time keeps its year.
    EXPECT_EQ(form.text(bank_card::kArrivedTime), QStringLiteral("预计 01-05 11:05 之前"));
    EXPECT_EQ(form.picture(bank_card::kIcon), workspace->archive().get(alipay_detail::kBankEmblemPiece));
    // Exactly one prompt is raised, and the checks below require it to be the mock-up notice with
    // its caption and a warning icon.
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, QString::fromUtf16(kMockUpNotice));
    EXPECT_EQ(prompter.messages[0].caption, QStringLiteral("重要提示"));
    EXPECT_EQ(prompter.messages[0].icon, core::PromptIcon::Warning);
}

TEST(TransferDetailsButtons, RandomNameAndAccountFillOnlyExistingFields)
{
    // The workspace is never set up, so its form lacks these fields; the three random buttons must
    // leave them absent rather than create them.
    auto workspace = detailWorkspace(3);
    transferDetailsRandomName(*workspace);
    transferDetailsRandomAccount(*workspace);
    transferDetailsRandomAvatar(*workspace);
    EXPECT_FALSE(workspace->form.contains(kName));
    EXPECT_FALSE(workspace->form.contains(kAccount));
    EXPECT_FALSE(workspace->form.contains(kAvatar));
}

} // namespace kelvora::pages::transfer_details_test
