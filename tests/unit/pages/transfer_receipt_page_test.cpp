// The transfer receipt and payment success screens over solid ticks: the headline and the
// link by who received, amounts through the money formatter, the time lines at the bottom.
#include "draw/graphics.h"
#include "pages/payment/transfer_receipt/transfer_receipt_controls.h"
#include "pages/payment/transfer_receipt/transfer_receipt_module.h"
#include "pages/payment/transfer_receipt/transfer_receipt_page.h"
#include "unit/pages/payment_fixture.h"

#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::transfer_receipt_page_test {
namespace {

using namespace test;
using namespace transfer_receipt;

constexpr QRgb kLink = 0xFF576B95;
constexpr QRgb kTimeGrey = 0xFF818181;
constexpr QRgb kSuccessGreen = 0xFF1AAD19;

// Builds the page context for the module and device, draws the page onto a white layer and expects
// the renderer to return 0; a non-zero result is recorded as a failure, but the layer is still
// returned for the checks.
QImage render(PaymentWorld& world, const screen::PageModule& module,
              screen::DeviceModel device = screen::DeviceModel::IPhone6)
{
    const screen::PageContext context = world.context(module, device);
    QImage layer = whitePageLayer(context);
    draw::Graphics graphics(layer);
    EXPECT_EQ(module.renderer(graphics, context), 0);
    return layer;
}

// The name is set even for the user's own receipt, so the tests can show that only the
// other-person case uses it.
void receivedBy(core::Form& form, bool other, const QString& name)
{
    form.checkRadio(other ? kOtherReceipt : kOwnReceipt, kReceivers);
    form.setText(kName, name);
}

// The name is put before "已收钱" only when someone else received and the name is not empty; on the
// user's own receipt the name is ignored.
TEST(TransferReceipt, HeadlineAndLinkFollowWhoReceived)
{
    struct Case {
        bool other;
        QString name;
        QString headline;
    };
    const Case cases[] = {
        {true, QString(), QStringLiteral("已收钱")},
        {true, QStringLiteral("Tamsen"), QStringLiteral("Tamsen已收钱")},
        {false, QStringLiteral("Tamsen"), QStringLiteral("已收钱")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + (c.other ? " other" : " own"));
        PaymentWorld world;
        receivedBy(world.form, c.other, c.name);
        EXPECT_EQ(transferReceiptHeadline(world.form), c.headline);
        const QImage page = render(world, kTransferReceiptPage);
        // The link's colour is looked for with a tolerance of 8, so anti-aliased edges of the link
        // still count.
        const QRect link = boundsOf(page, kLink, 8);
        EXPECT_EQ(link.isEmpty(), c.other) << "\"查看零钱\" only when the user received";
        if (!c.other) {
            // When drawn, the link must lie wholly inside the band from y 490 to 530 across the
            // full width.
            EXPECT_TRUE(QRect(0, 490, page.width(), 40).contains(link));
        }
    }
}

// Whole amounts gain two decimals (100 → ￥100.00), one decimal stays as typed (1314.5), no
// thousands separators are added, and non-numeric or empty text shows ￥0.00.
TEST(TransferReceipt, AmountsGoThroughTheMoneyFormatterWithoutSeparators)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("1314.5"), QStringLiteral("￥1314.5")},
        {QStringLiteral("100"), QStringLiteral("￥100.00")},
        {QStringLiteral("123456.78"), QStringLiteral("￥123456.78")},
        {QStringLiteral("abc"), QStringLiteral("￥0.00")},
        {QString(), QStringLiteral("￥0.00")},
    };
    for (const auto& [typed, shown] : cases) {
        core::Form form;
        form.setText(kAmount, typed);
        EXPECT_EQ(transferReceiptAmount(form), shown) << typed.toStdString();
    }
}

TEST(TransferReceipt, ALongNameAndAHugeAmountStayOnOneLineInsideTheScreen)
{
    for (const auto device : {screen::DeviceModel::IPhone4, screen::DeviceModel::IPhone6}) {
        PaymentWorld world;
        receivedBy(world.form, true, QStringLiteral("一位名字特别特别长的朋友名字真的很长很长很长"));
        world.form.setText(kAmount, QStringLiteral("99999999999999.99"));
        EXPECT_EQ(transferReceiptAmount(world.form), QStringLiteral("￥99999999999999.99"));
        const QImage page = render(world, kTransferReceiptPage, device);
        // Near-black pixels within 60 are looked for in fixed bands, y 320 to 360 for the headline
        // and 370 to 500 for the amount; the rectangles are relative to each band, so only x
        // extents and height are checked.
        const QRect headline = boundsOf(page.copy(0, 320, page.width(), 40), 0xFF000000, 60);
        const QRect amount = boundsOf(page.copy(0, 370, page.width(), 130), 0xFF000000, 60);
        ASSERT_FALSE(headline.isEmpty() || amount.isEmpty());
        for (const QRect& line : {headline, amount}) {
            EXPECT_GE(line.left(), 30);
            EXPECT_LE(line.right(), page.width() - 30);
        }
        // A second line would make the amount's ink taller than 80 px.
        EXPECT_LT(amount.height(), 80) << "one line";
    }
}

TEST(TransferReceipt, TheTimeLinesKeepToTheBottomWhileTheUpperBlockStays)
{
    QRect times[2];
    QRect tick[2];
    int heights[2];
    int index = 0;
    for (const auto device : {screen::DeviceModel::IPhone4, screen::DeviceModel::IPhone6}) {
        PaymentWorld world;
        receivedBy(world.form, false, {});
        world.form.setText(kTransferTime, QStringLiteral("2017-01-05 09:05:07"));
        world.form.setText(kReceiptTime, QStringLiteral("2017-01-05 09:05:44"));
        const QImage page = render(world, kTransferReceiptPage, device);
        // Below the link, where no other text's grey edge can be taken for them.
        times[index] =
            boundsOf(page.copy(0, 540, page.width(), page.height() - 540), kTimeGrey, 8).translated(0, 540);
        tick[index] = boundsOf(page, kReceiptTickColour);
        heights[index] = page.height();
        // On both devices the tick is a 160-px square whose top is at y 120, centred horizontally.
        EXPECT_EQ(tick[index], QRect(page.width() / 2 - 80, 120, 160, 160));
        ++index;
    }
    ASSERT_FALSE(times[0].isEmpty());
    EXPECT_EQ(tick[0].top(), tick[1].top());
    // The times keep the same distance from the page bottom on both device heights, while the
    // tick's top stays fixed, so only the lower block follows the screen height.
    EXPECT_EQ(heights[0] - times[0].top(), heights[1] - times[1].top());
    // The times start no more than 110 px above the bottom; the line itself begins 70 px above it.
    EXPECT_GE(times[1].top(), heights[1] - 110);
    // Inside the line's real height (42 px at 29 px), which the glyphs fill to their last row:
    // a 35-px box cut them.
    EXPECT_LT(times[1].bottom(), heights[1] - 70 + 42);
    EXPECT_GE(times[1].bottom(), heights[1] - 70 + 35);
}

TEST(PaymentSuccess, TickAndGreenTextAreCentredUnderTheBar)
{
    for (const auto device : {screen::DeviceModel::IPhone4, screen::DeviceModel::IPhone6}) {
        PaymentWorld world;
        const QImage page = render(world, kPaymentSuccessPage, device);
        const int width = page.width();
        // The success tick is a 90-px square at y 35, centred, so its bottom is at 125, the limit
        // the text's top must pass.
        EXPECT_EQ(boundsOf(page, kSuccessTickColour), QRect(width / 2 - 45, 35, 90, 90));
        const QRect text = boundsOf(page, kSuccessGreen, 30);
        ASSERT_FALSE(text.isEmpty());
        // The green text is centred within 3 px horizontally and has its vertical centre within 4
        // px of y 154, on both devices.
        EXPECT_NEAR(text.center().x(), width / 2, 3);
        EXPECT_NEAR(text.center().y(), 154, 4);
        EXPECT_GT(text.top(), 125) << "below the tick";
    }
}

} // namespace
} // namespace kelvora::pages::transfer_receipt_page_test
