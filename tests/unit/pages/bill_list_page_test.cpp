// The bill list drawn over solid pieces: the entries' 140-px rows, avatars and badges, the band
// that stays over the scrolled entries, the scroll range and amounts drawn as typed.
#include "draw/colour.h"
#include "draw/graphics.h"
#include "draw/text.h"
#include "pages/payment/bill_list/bill_list_lists.h"
#include "pages/payment/bill_list/bill_list_module.h"
#include "pages/payment/bill_list/bill_list_page.h"
#include "unit/pages/payment_fixture.h"

#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::bill_list_page_test {
namespace {

using namespace test;

constexpr QRgb kAvatar = 0xFF905030;
constexpr QRgb kBand = 0xFFF5F5F9;
constexpr QRgb kSeparator = 0xFFE5E5E5;
constexpr QRgb kWhite = 0xFFFFFFFF;

BillEntry entry(int level, bool picture, const QString& amount = QStringLiteral("+520.00"))
{
    return {QStringLiteral("今天"),
            QStringLiteral("12:00"),
            level,
            picture ? pngOf(solid(40, 40, kAvatar)) : QByteArray(),
            amount,
            QStringLiteral("Kelvora")};
}

QImage render(PaymentWorld& world, int scroll = 0, int* height = nullptr)
{
    const screen::PageContext context = world.context(kBillListPage, screen::DeviceModel::IPhone6, scroll);
    QImage layer = whitePageLayer(context);
    draw::Graphics graphics(layer);
    const int content = renderBillListPage(graphics, context);
    if (height)
        *height = content;
    return layer;
}

TEST(BillListPage, TenEntriesStackEvery140PxAndTheLastSeparatorScrollsIntoView)
{
    PaymentWorld world;
    auto& entries = world.data.get<BillLists>(kBillData).entries;
    for (int i = 0; i < 10; ++i)
        entries.push_back(entry(2, true));
    entries[1].level = 0;    // a picture without a badge
    entries[2].picture = {}; // no picture: neither avatar nor badge
    int height = 0;
    const QImage page = render(world, 0, &height);
    EXPECT_EQ(bill_list::entryTop(9), 1331);
    EXPECT_EQ(height, 1472) << "down to the last separator at 1471, that row included";

    for (int i = 0; i < 8; ++i) { // the entries wholly on the 1206-px layer
        SCOPED_TRACE(i);
        const int y = 71 + 140 * i;
        EXPECT_TRUE(looksLike(page, 100, y + 140, kSeparator));
        EXPECT_TRUE(looksLike(page, 29, y + 140, kWhite)) << "the separator starts at x = 30";
        EXPECT_TRUE(looksLike(page, 174, y + 70, i == 2 ? kWhite : kAvatar))
            << "avatar in (138, y + 34, 72, 72)";
        const QRgb badge = i == 2 ? kWhite : (i == 1 ? kAvatar : paymentBadgeColour(2));
        EXPECT_TRUE(looksLike(page, 196, y + 92, badge)) << "badge in (182, y + 78, 28, 28)";
    }

    // At the end of the scroll range the last separator is the layer's bottom row.
    const int range = height - page.height();
    const QImage end = render(world, range);
    EXPECT_TRUE(looksLike(end, 100, end.height() - 1, kSeparator));
    EXPECT_TRUE(looksLike(end, 10, 30, kBand)) << "the band does not scroll";
}

TEST(BillListPage, ALongBillScrolledToItsMiddleDrawsEveryEntryOnScreen)
{
    PaymentWorld world;
    world.data.get<BillLists>(kBillData).entries.assign(40, entry(0, true));
    const int scroll = 2000;
    const QImage page = render(world, scroll);
    int drawn = 0;
    for (int i = 0; i < 40; ++i) {
        const int y = 71 + 140 * i - scroll;
        if (y + 140 >= 72 && y + 140 < page.height()) {
            EXPECT_TRUE(looksLike(page, 100, y + 140, kSeparator)) << i;
            ++drawn;
        }
        if (y + 70 >= 72 && y + 70 < page.height()) {
            EXPECT_TRUE(looksLike(page, 174, y + 70, kAvatar)) << i;
        }
    }
    EXPECT_EQ(drawn, 8); // the separators of the 1134 rows below the band
}

TEST(BillListPage, TheBandCoversTheEntriesScrolledUnderItAcrossItsWholeWidth)
{
    PaymentWorld world;
    auto& entries = world.data.get<BillLists>(kBillData).entries;
    for (int i = 0; i < 3; ++i)
        entries.push_back(entry(1, true, QStringLiteral("+88888888888888888888888888")));
    for (const int scroll : {0, 40, 75}) {
        SCOPED_TRACE(scroll);
        const QImage page = render(world, scroll);
        const int width = page.width();
        EXPECT_EQ(boundsOf(page, kFilterColour), QRect(width - 140, 1, 130, 70)) << "at (W − pw − 10, 1)";
        for (int x : {1, width / 2, width - 1}) { // the lines start on pixel 0's centre
            EXPECT_TRUE(looksLike(page, x, 0, kSeparator));
            EXPECT_TRUE(looksLike(page, x, 71, kSeparator));
        }
        // Beside the filter picture and on the band's last row nothing shows through (the
        // band's alpha of 254 lets a 255th of a dark glyph tint it, no more).
        for (int y = 1; y <= 70; ++y) {
            for (int x = width - 10; x < width; ++x)
                ASSERT_TRUE(looksLike(page, x, y, kBand, 1)) << x << ", " << y;
        }
        for (int x = 200; x < width - 140; ++x)
            ASSERT_TRUE(looksLike(page, x, 70, kBand, 1)) << x;
    }
}

TEST(BillListPage, AnEmptyBillDrawsTheBandAndSaysTheMonthIsEmpty)
{
    PaymentWorld world;
    int height = 0;
    const QImage page = render(world, 0, &height);
    EXPECT_EQ(height, 71);
    EXPECT_EQ(boundsOf(page.copy(0, 0, page.width(), 72), kBand), QRect(0, 1, page.width(), 70));
    const QImage below = page.copy(0, 72, page.width(), page.height() - 72);
    // No entry, no separator: white where they would start.
    const QImage rowStarts = below.copy(0, 0, 120, below.height());
    EXPECT_EQ(boundsOf(rowStarts, kWhite, 0), rowStarts.rect());
    // One grey line centred under the band, as the app says it for a month without bills.
    const QRect note = boundsOf(below, qRgb(0xA5, 0xA5, 0xA5), 40);
    ASSERT_FALSE(note.isEmpty());
    EXPECT_NEAR(note.center().x(), page.width() / 2, 3);
    EXPECT_LT(note.height(), 40);
}

TEST(BillListPage, AmountsAreDrawnExactlyAsTyped)
{
    // What an amount's box shows when the text is drawn into it as it is.
    const auto asTyped = [](const QString& amount, QSize layerSize) {
        QImage layer(layerSize, QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::white);
        draw::Graphics graphics(layer);
        graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);
        draw::StringFormat format;
        format.flags = draw::kFormatNoWrap | draw::kFormatNoClip;
        format.lineAlignment = draw::StringAlignment::Center;
        draw::drawText(graphics, draw::makeRect(243, 99, layerSize.width() - 350, 35), amount,
                       draw::makeFont(draw::test::carriedFonts(), 1, 38, draw::FontStyle::Bold),
                       draw::makeArgb(0x333333), format);
        return layer.copy(243, 99, layerSize.width() - 350, 35);
    };
    for (const QString& amount : {QStringLiteral("+520.00"), QStringLiteral("-0.5"),
                                  QStringLiteral("1,314.50"), QStringLiteral("520"), QStringLiteral("abc")}) {
        SCOPED_TRACE(amount.toStdString());
        PaymentWorld world;
        world.data.get<BillLists>(kBillData).entries.push_back(entry(0, false, amount));
        const QImage page = render(world);
        const QImage box = page.copy(243, 99, page.width() - 350, 35);
        EXPECT_EQ(box, asTyped(amount, page.size()));
        EXPECT_NE(box, asTyped(QStringLiteral("520.00"), page.size()));
    }
}

} // namespace
} // namespace kelvora::pages::bill_list_page_test
