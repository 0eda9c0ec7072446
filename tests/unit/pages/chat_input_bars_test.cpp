// The chat input bars: the stretched WeChat bar, the QQ button row (sharp and blurred) and
// the Alipay bar, and nothing on other pages.
#include "draw/graphics.h"
#include "pages/chat/qq/qq_input_bar.h"
#include "support/test_support.h"
#include "unit/screen/bars_fixture.h"

#include <QPainter>
#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::chat_input_bars_test {
namespace {

using screen::DeviceModel;
using screen::PageContext;
using screen::fixture::BarsWorld;
using screen::fixture::boundsOf;
using screen::fixture::looksLike;
namespace fixture = screen::fixture;

// Distinct opaque colours let boundsOf find each piece on the drawn layer: the WeChat edit box's
// three columns, and the Alipay bar's voice, expression and plus pictures.
constexpr QRgb kLeft = 0xFF2E7D32;
constexpr QRgb kMiddle = 0xFF8E24AA;
constexpr QRgb kRight = 0xFF1565C0;
// The blank layer's fill, so any pixel still in this colour after drawing was never painted over.
constexpr QRgb kSentinel = 0xFF123456;
// One colour per QQ button picture, indexed by the button number less one.
constexpr QRgb kButtons[] = {0xFF00838F, 0xFFAD1457, 0xFF558B2F, 0xFF4527A0, 0xFFEF6C00, 0xFF6D4C41};

// Sizes the layer to the page's input-bar layer, or 10 × 10 when the page has none, fills it with
// kSentinel and runs the module's bar drawer only if it has one, so a page without a bar returns
// the untouched sentinel layer.
QImage drawInputBar(BarsWorld& world, int pageType, DeviceModel device = DeviceModel::IPhone6)
{
    const PageContext context = world.context(pageType, device);
    QImage layer =
        fixture::blankLayer(context.layers.input.isEmpty() ? QSize(10, 10) : context.layers.input, kSentinel);
    draw::Graphics graphics(layer);
    // The translation is cancelled at once, so every expected rectangle below is in plain layer
    // coordinates from the top-left.
    graphics.translate(40, 40);
    graphics.resetTransform(); // as the pipeline does before the page's bar
    if (context.module->inputBar.draw)
        context.module->inputBar.draw(graphics, context);
    return layer;
}

// Six 45 × 45 button pictures numbered 1 to 6, read by both page 16 and page 21 in the tests
// below.
void addQqButtons(BarsWorld& world)
{
    for (int n = 1; n <= 6; ++n)
        world.add(QStringLiteral("16_21\\tub\\%1.png").arg(n), 45, 45, kButtons[n - 1]);
}

// The largest difference between horizontally neighbouring pixels on one channel.
int sharpestStep(const QImage& image)
{
    // Only the green channel is compared: a solid-colour edge gives one large step, which blurring
    // spreads into many small ones.
    int step = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 1; x < image.width(); ++x)
            step = std::max(step, std::abs(qGreen(image.pixel(x, y)) - qGreen(image.pixel(x - 1, y))));
    return step;
}

double meanLightness(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (image.width() * image.height());
}

TEST(InputBar, QqButtonGap)
{
    // Both values equal the width less 52, less six 45-pixel buttons, split into five gaps and
    // truncated: (750 − 52 − 270) / 5 = 85.6 → 85, (640 − 52 − 270) / 5 = 63.6 → 63.
    EXPECT_EQ(qqButtonGap(750), 85);
    EXPECT_EQ(qqButtonGap(640), 63);
}

TEST(InputBar, NothingOnPagesWithoutAChat)
{
    BarsWorld world;
    // The WeChat edit box is present, so an untouched layer means the page draws no bar, not that
    // a picture is missing.
    world.add(QStringLiteral("1\\editbox.png"), 200, 100, kMiddle);
    for (int page : {2, 3, 9, 22, 24}) {
        const QImage layer = drawInputBar(world, page);
        // Sentinel over the whole 10 × 10 fallback: the page has no input layer and nothing was
        // drawn.
        EXPECT_EQ(fixture::boundsOf(layer, kSentinel, 0), QRect(0, 0, 10, 10)) << page;
    }
}

TEST(InputBar, WeChatBarStretchesOnlyItsMiddleColumn)
{
    // Columns of 95, 10 and 95 pixels, so a stretch of only the middle is easy to tell apart.
    QImage editBox(200, 100, QImage::Format_ARGB32);
    {
        QPainter painter(&editBox);
        painter.fillRect(0, 0, 95, 100, QColor::fromRgba(kLeft));
        painter.fillRect(95, 0, 10, 100, QColor::fromRgba(kMiddle));
        painter.fillRect(105, 0, 95, 100, QColor::fromRgba(kRight));
    }
    BarsWorld world;
    world.add(QStringLiteral("1\\editbox.png"), editBox);
    const QImage layer = drawInputBar(world, 1, DeviceModel::IPhone4);
    ASSERT_EQ(layer.size(), QSize(640, 100));
    EXPECT_EQ(boundsOf(layer, kLeft), QRect(0, 0, 95, 100));
    // The edges keep their 95 pixels and the middle fills the rest: 640 − 95 − 95 = 450, from 95
    // to 545.
    EXPECT_EQ(boundsOf(layer, kMiddle), QRect(95, 0, 450, 100));
    EXPECT_EQ(boundsOf(layer, kRight), QRect(545, 0, 95, 100));
}

TEST(InputBar, QqButtonsSpreadEvenlyBelowTheTextBox)
{
    BarsWorld world;
    addQqButtons(world);
    const QImage layer = drawInputBar(world, 16);
    kelvora::test::saveForInspection(layer, QStringLiteral("input_bar_16"));
    ASSERT_EQ(layer.size(), QSize(750, 155));
    // Button n starts at 26 plus n steps of 45 + 85: the sixth at 26 + 5 × 130 = 676, ending at
    // 721, all 90 rows down.
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(boundsOf(layer, kButtons[n]), QRect(26 + n * (45 + 85), 90, 45, 45)) << n + 1;
    EXPECT_TRUE(looksLike(layer, 5, 5, 0xFFEBEDF1));
    EXPECT_TRUE(looksLike(layer, 375, 40, 0xFFFFFFFF)); // the text box
}

TEST(InputBar, RedPacketViewBlursAndDarkensTheQqBar)
{
    BarsWorld world;
    addQqButtons(world);
    const QImage sharp = drawInputBar(world, 16);
    const QImage blurred = drawInputBar(world, 21);
    kelvora::test::saveForInspection(blurred, QStringLiteral("input_bar_21"));
    // Page 21 draws the same buttons as page 16, darkened below 60% of its mean lightness and
    // blurred so no neighbouring step exceeds 24.
    EXPECT_LT(meanLightness(blurred), 0.6 * meanLightness(sharp));
    EXPECT_GT(sharpestStep(sharp), 100);
    EXPECT_LT(sharpestStep(blurred), 25);
    EXPECT_EQ(boundsOf(blurred, kSentinel, 0), QRect()); // covered to the edges
}

TEST(InputBar, AlipayBarPlacesItsPiecesFromBothEnds)
{
    BarsWorld world;
    world.add(QStringLiteral("17\\Edit_Voice.png"), 56, 56, kLeft);
    world.add(QStringLiteral("17\\Edit_Plus.png"), 56, 56, kRight);
    world.add(QStringLiteral("17\\Edit_Expression.png"), 50, 56, kMiddle);
    const QImage layer = drawInputBar(world, 17);
    kelvora::test::saveForInspection(layer, QStringLiteral("input_bar_17"));
    // Voice and plus sit 11 pixels in from the left and right edges, 22 down; the expression
    // picture sits 22 pixels left of the plus: 750 − 11 − 56 − 22 − 50 = 611.
    EXPECT_EQ(boundsOf(layer, kLeft), QRect(11, 22, 56, 56));
    EXPECT_EQ(boundsOf(layer, kRight), QRect(750 - 11 - 56, 22, 56, 56));
    EXPECT_EQ(boundsOf(layer, kMiddle), QRect(750 - 11 - 56 - 22 - 50, 22, 50, 56));
    EXPECT_TRUE(looksLike(layer, 3, 50, 0xFFF5F5F6));
    EXPECT_TRUE(looksLike(layer, 300, 0, 0xFFC7C7C9));
    EXPECT_TRUE(looksLike(layer, 300, 50, 0xFFFFFFFF));     // inside the text box
    EXPECT_TRUE(looksLike(layer, 300, 15, 0xFFC7C7C9, 12)); // its outline
}

} // namespace
} // namespace kelvora::pages::chat_input_bars_test
