// The QQ red-packet detail with the curved header drawn with probes: the header's curve and
// fading at each scroll, the summary's rules, the shares' bands and separators, the content
// heights, and a list of a thousand shares.
#include "pages/packet/curved_detail/curved_detail_controls.h"
#include "pages/packet/curved_detail/curved_detail_header.h"
#include "pages/packet/curved_detail/curved_detail_page.h"
#include "unit/pages/red_packet_fixture.h"

#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::curved_detail_page_test {
namespace {

using namespace test;
using namespace curved_detail;

// Colours probed on the rendered layer: the header red, the grey band, the separator rules and the
// white page.
constexpr QRgb kRed = qRgb(207, 58, 80);
constexpr QRgb kBand = qRgb(248, 249, 250);
constexpr QRgb kRule = qRgb(222, 222, 222);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr int kWidth = 750; // the iPhone 6 page layer

class CurvedDetailPage : public testing::Test {
protected:
    // Every test starts from a 0.01 total split 20 ways with a green sender avatar; the summary
    // test overrides the total and the count per case.
    CurvedDetailPage()
    {
        world.form.setText(kTotal, QStringLiteral("0.01"));
        world.form.setText(kShareCount, QStringLiteral("20"));
        world.form.setText(kGreeting, QStringLiteral("恭喜发财"));
        world.form.setText(kSenderName, QStringLiteral("Kelvora"));
        world.form.setPicture(kSenderIcon, solidAvatar(kAvatarGreen));
    }
    // Appends identical shares with the blue avatar, so each row's avatar can be found by colour.
    void addClaims(int count, const QString& amount = QStringLiteral("1"))
    {
        for (int i = 0; i < count; ++i)
            world.claims.claims.push_back(
                {solidAvatar(kAvatarBlue), QStringLiteral("Tamsenio"), QStringLiteral("12:00:00"), amount});
    }
    // Renders the page at the given scroll on the iPhone 6 and, when height is given, stores the
    // full content height there.
    QImage render(int scroll = 0, int* height = nullptr)
    {
        return world.render(kCurvedDetailPage, screen::DeviceModel::IPhone6, scroll, height);
    }
    // Builds a page context by hand with a fresh empty archive and picture cache over the world's
    // form and data, then asks for the summary text alone.
    QString summary()
    {
        const screen::LayerSizes layers = screen::layerSizes(128, 0, screen::DeviceModel::IPhone6);
        resources::ResourceArchive archive;
        resources::PictureCache pictures(archive);
        const screen::PageContext context{24,
                                          &kCurvedDetailPage,
                                          screen::DeviceModel::IPhone6,
                                          layers,
                                          world.form,
                                          world.data,
                                          world.statusBar,
                                          archive,
                                          pictures,
                                          draw::test::carriedFonts(),
                                          world.random};
        return claimSummary(context);
    }

    RedPacketWorld world;
};

TEST_F(CurvedDetailPage, ContentHeightsFollowTheShares)
{
    // No shares: the footer directly below the line at 625; the first share brings its band.
    const struct {
        int claims;
        int height;
    } cases[] = {{0, 789}, {1, 942}, {2, 1075}, {10, 2139}};
    for (const auto& c : cases) {
        // Clearing first keeps the shares from piling up across cases.
        world.claims.claims.clear();
        addClaims(c.claims);
        int height = 0;
        const QImage layer = render(0, &height);
        EXPECT_EQ(height, c.height) << c.claims << " shares";
        // The rendered height and the function's result must agree for each count.
        EXPECT_EQ(curvedDetailContentHeight(c.claims), c.height);
        if (c.claims == 0) {
            EXPECT_TRUE(looksLike(layer, 5, 625, kRule)) << "the line under the summary";
            EXPECT_TRUE(looksLike(layer, 5, 640, kBand)) << "the footer starts right below it";
        }
    }
}

TEST_F(CurvedDetailPage, OnlyTheFirstShareIsFollowedByTheGreyBandAndLaterRulesStartAt30)
{
    addClaims(3);
    const QImage layer = render();
    // The first row's bottom carries a rule; the band fills the rows below it, and the next rule
    // sits kFirstClaimBand further down, where the second row begins.
    const int firstBottom = claimRowTop(0) + kClaimRowHeight; // 758
    EXPECT_TRUE(looksLike(layer, 5, firstBottom, kRule));
    EXPECT_TRUE(looksLike(layer, 5, firstBottom + 10, kBand));
    EXPECT_TRUE(looksLike(layer, 5, firstBottom + kFirstClaimBand, kRule));
    EXPECT_EQ(claimRowTop(1), firstBottom + kFirstClaimBand);

    const int secondBottom = claimRowTop(1) + kClaimRowHeight;
    // Probing either side of x = 30, at 20 and 40, pins where the later rules begin.
    EXPECT_TRUE(looksLike(layer, 20, secondBottom, kWhite)) << "later rules leave the left 30 pixels";
    EXPECT_TRUE(looksLike(layer, 40, secondBottom, kRule));
    EXPECT_TRUE(looksLike(layer, 5, secondBottom + 10, kWhite)) << "and bring no band";

    // Each share's avatar at (24, top + 26), 80 × 80.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(looksLike(layer, 64, claimRowTop(i) + 66, kAvatarBlue)) << "share " << i;
}

TEST_F(CurvedDetailPage, HeaderCurvesUnscrolledAndIsStraightAndTextlessFromAScrollOf90)
{
    // Spans x 225 to 525 and rows 160 to 220 at a scroll of 0.
    const QRect amountBand(kWidth / 2 - 150, 160, 300, 60); // the total, "共" and "元"
    const QImage unscrolled = render(0);
    EXPECT_TRUE(looksLike(unscrolled, 5, 420, kRed));
    // Beside the avatar the curve has risen to about 381.
    EXPECT_TRUE(looksLike(unscrolled, 239, 400, kWhite)) << "under the curve";
    EXPECT_TRUE(looksLike(unscrolled, 239, 425, kWhite))
        << "no seam along the straight bottom under the curve";
    EXPECT_TRUE(looksLike(unscrolled, 239, 370, kRed)) << "above the curve";
    EXPECT_TRUE(anyPixelDiffers(unscrolled, amountBand, kRed)) << "the gold texts show";
    EXPECT_TRUE(looksLike(unscrolled, kWidth / 2, 370, kAvatarGreen)) << "the avatar at 300..440";

    // From a scroll of 90 the bottom edge is straight: red at page row 424 and white at 426, both
    // at the far left and a quarter across.
    for (const int scroll : {90, 120}) {
        const QImage scrolled = render(scroll);
        // Layer rows are page rows less the scroll.
        EXPECT_TRUE(looksLike(scrolled, 5, 424 - scroll, kRed)) << scroll;
        EXPECT_TRUE(looksLike(scrolled, kWidth / 4, 424 - scroll, kRed)) << "straight edge at " << scroll;
        EXPECT_TRUE(looksLike(scrolled, kWidth / 4, 426 - scroll, kWhite)) << scroll;
        EXPECT_FALSE(anyPixelDiffers(scrolled, amountBand.translated(0, -scroll), kRed))
            << "the texts are transparent at " << scroll;
    }

    // The avatar's top on the layer (370 − scroll from a scroll of 90 on): opaque down to 190,
    // fading to 10, gone above.
    const struct {
        int scroll;
        int alpha;
    } fades[] = {{0, 255}, {180, 255}, {270, 165}, {359, 76}, {360, 0}, {500, 0}};
    for (const auto& f : fades) {
        const int curveY = curveControlY(f.scroll);
        EXPECT_EQ(senderAlpha(curveY - 55 - f.scroll), f.alpha) << f.scroll;
    }
    // The control point rises from 355 at rest to 424 at a scroll of 89 and reaches 425 at 90, the
    // straight edge the probes above found.
    EXPECT_EQ(curveControlY(0), 355);
    EXPECT_EQ(curveControlY(89), 424);
    EXPECT_EQ(curveControlY(90), 425);
    // Text alpha is keyed on the control point: full at the resting 355, 82 at 424 and 0 at 425,
    // so the texts vanish exactly when the edge turns straight.
    EXPECT_EQ(headerTextAlpha(355), 255);
    EXPECT_EQ(headerTextAlpha(424), 82);
    EXPECT_EQ(headerTextAlpha(425), 0);

    addClaims(20); // room to scroll
    // At this scroll the avatar's alpha is 0, so the rows it would cover show only the page's
    // white.
    const QImage gone = render(400);
    // The header ends at 425 − 400 on the layer; the avatar would cover 370 − 400 to 510 − 400.
    EXPECT_FALSE(anyPixelDiffers(gone, QRect(kWidth / 2 - 60, 30, 120, 80), kWhite))
        << "the faded avatar leaves the white page under the title bar";
}

TEST_F(CurvedDetailPage, SummaryFollowsTheCountAndTheRemainingMoney)
{
    struct Case {
        QString total;
        QString count;
        QStringList amounts;
        QString expected;
    };
    // In these cases a count of 0, one that does not parse, or one reached or passed by the shares
    // gives the done text with the number of shares taken; otherwise the remainder is the total
    // less the amounts, with text that does not parse counting as 0, so 0 − (0 + 1) shows −1.00,
    // and 1 − 0.1 − 0.2 shows as 0.7.
    const Case cases[] = {
        {QStringLiteral("0.01"), QStringLiteral("20"), {}, QStringLiteral("领取0/20个，剩余0.01元")},
        {QStringLiteral("0.01"), QStringLiteral("0"), {}, QStringLiteral("0个红包，已领完")},
        {QStringLiteral("0.01"), QStringLiteral("many"), {}, QStringLiteral("0个红包，已领完")},
        {QStringLiteral("10"),
         QStringLiteral("2"),
         {QStringLiteral("3"), QStringLiteral("4")},
         QStringLiteral("2个红包，已领完")},
        {QStringLiteral("10"),
         QStringLiteral("1"),
         {QStringLiteral("3"), QStringLiteral("4")},
         QStringLiteral("2个红包，已领完")},
        // The count is shown as typed; a whole remainder gets ".00", two and a half one digit.
        {QStringLiteral("10"),
         QStringLiteral(" 05"),
         {QStringLiteral("3"), QStringLiteral("2")},
         QStringLiteral("领取2/ 05个，剩余5.00元")},
        {QStringLiteral("10"),
         QStringLiteral("5"),
         {QStringLiteral("5"), QStringLiteral("2.5")},
         QStringLiteral("领取2/5个，剩余2.5元")},
        {QStringLiteral("1"),
         QStringLiteral("9"),
         {QStringLiteral("0.1"), QStringLiteral("0.2")},
         QStringLiteral("领取2/9个，剩余0.7元")},
        {QStringLiteral("abc"),
         QStringLiteral("9"),
         {QStringLiteral("x"), QStringLiteral("1")},
         QStringLiteral("领取2/9个，剩余-1.00元")},
    };
    for (const Case& c : cases) {
        world.form.setText(kTotal, c.total);
        world.form.setText(kShareCount, c.count);
        world.claims.claims.clear();
        for (const QString& amount : c.amounts)
            world.claims.claims.push_back({{}, QStringLiteral("n"), QStringLiteral("t"), amount});
        EXPECT_EQ(summary(), c.expected) << c.total.toStdString() << " " << c.count.toStdString();
    }
}

TEST_F(CurvedDetailPage, AThousandSharesDrawTheRowsOnScreenToTheEnd)
{
    addClaims(1000);
    int height = 0;
    // Scrolling by the content height less 1206 brings the content's end to the layer's last row.
    const int end = curvedDetailContentHeight(1000) - 1206;
    const QImage layer = render(end, &height);
    // 625 + 153 + 999 × 133 + 164 = 133809: the first share, the 999 later ones and the footer.
    EXPECT_EQ(height, 625 + 153 + 999 * 133 + 164);
    // The last share's avatar, then the footer.
    EXPECT_TRUE(looksLike(layer, 64, claimRowTop(999) + 66 - end, kAvatarBlue));
    // Five rows above the layer's bottom is still footer band, so drawing reached the end of a
    // list this long.
    EXPECT_TRUE(looksLike(layer, 5, 1206 - 5, kBand));
}

} // namespace
} // namespace kelvora::pages::curved_detail_page_test
