// The pages' title bars: the texts they decide and where their pieces land.
#include "draw/canvas_bitmaps.h"
#include "draw/colour.h"
#include "draw/emoji_markup.h"
#include "draw/graphics.h"
#include "draw/nudge.h"
#include "draw/text.h"
#include "pages/chat/alipay/alipay_title_bar.h"
#include "pages/chat/qq/qq_title_bar.h"
#include "pages/chat/wechat/wechat_title_bar.h"
#include "pages/packet/red_packet_title_bars.h"
#include "screen/bars.h"
#include "support/test_support.h"
#include "unit/draw/text_fixture.h"
#include "unit/screen/bars_fixture.h"

#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::title_bars_test {
namespace {

using screen::buildTitleBar;
using screen::DeviceModel;
using screen::fixture::BarsWorld;
using screen::fixture::boundsOf;
using screen::fixture::looksLike;
namespace fixture = screen::fixture;

constexpr QRgb kBase = 0xFF303236;
constexpr QRgb kPiece = 0xFF8E24AA;
constexpr QRgb kOther = 0xFF2E7D32;
constexpr QRgb kWhite = 0xFFFFFFFF;

TEST(TitleBarTexts, CountersAsTheBarsShowThem)
{
    struct Case {
        const char* typed;
        const char* weChat;
        const char* qq;
        const char* alipay;
    };
    const Case cases[] = {
        {"0", "微信", "", "朋友"},
        {"12", "微信(12)", "(12)", "朋友(12)"},
        {"999", "微信(999+)", "(99+)", "朋友(999)"},
        {"1000", "微信(999+)", "(99+)", "朋友(1000)"}, // the count stops at 999, as the app does
        {"99", "微信(99)", "(99+)", "朋友(99)"},
        {"-3", "微信", "(-3)", "朋友"},
        {"", "微信", "", "朋友"},
        {"abc", "微信", "", "朋友"}, // text that is no number counts as 0
    };
    for (const Case& c : cases) {
        core::Form form;
        const QString typed = QString::fromUtf8(c.typed);
        form.setText(QStringLiteral("编辑框11"), typed);
        form.setText(QStringLiteral("编辑框71"), typed);
        form.setText(QStringLiteral("编辑框9"), typed);
        EXPECT_EQ(weChatUnreadTitle(form), QString::fromUtf8(c.weChat)) << c.typed;
        EXPECT_EQ(qqUnreadCount(form), QString::fromUtf8(c.qq)) << c.typed;
        EXPECT_EQ(alipayFriendsTitle(form), QString::fromUtf8(c.alipay)) << c.typed;
    }

    core::Form form;
    form.setText(QStringLiteral("编辑框98"), QStringLiteral("2017"));
    form.setText(QStringLiteral("编辑框138"), QStringLiteral("2016"));
    EXPECT_EQ(redPacketPagesYear(form), QStringLiteral("2017年"));
    EXPECT_EQ(redPacketRecordsYear(form), QStringLiteral("2016年"));
}

TEST(TitleBar, RedPacketViewIsTheQqChatBarShrunk)
{
    BarsWorld world;
    world.add(QStringLiteral("Header\\16_2.PNG"), 750, 128, kBase);
    world.form.setText(QStringLiteral("编辑框69"), QStringLiteral("好友"));
    world.form.setText(QStringLiteral("编辑框71"), QStringLiteral("5"));
    const QImage chat = buildTitleBar(world.context(16));
    const QImage view = buildTitleBar(world.context(21));
    EXPECT_NE(chat, fixture::solid(750, 128, kBase).convertToFormat(chat.format())); // the texts were drawn
    EXPECT_EQ(view.size(), QSize(89, 15)); // 750 × 0.12 in single precision falls just short of 90
    EXPECT_EQ(view, draw::scaleImage(chat, kPacketViewBarScale));
}

TEST(TitleBar, WeChatChatTitleCountAndIcon)
{
    BarsWorld world;
    world.add(QStringLiteral("Header\\1_2.PNG"), 750, 128, kBase);
    world.add(QStringLiteral("1\\danliao.png"), 30, 20, kPiece);
    world.add(QStringLiteral("1\\qunliao.png"), 40, 20, kOther);
    world.form.setText(QStringLiteral("编辑框78"), QStringLiteral("项目群"));
    world.form.setText(QStringLiteral("编辑框11"), QStringLiteral("12"));
    world.form.setChecked(QStringLiteral("单选_1_单聊"), true);
    const QImage single = buildTitleBar(world.context(1));
    kelvora::test::saveForInspection(single, QStringLiteral("title_bar_wechat"));
    EXPECT_EQ(boundsOf(single, kPiece), QRect(720, 37, 30, 20));

    // The title is centred across the bar, the count starts beside the back arrow; both from y = 62.
    const QRect title = boundsOf(single.copy(200, 0, 350, 128), kWhite, 80).translated(200, 0);
    ASSERT_FALSE(title.isEmpty());
    EXPECT_NEAR(title.center().x(), 375, 3);
    EXPECT_GE(title.top(), 62);
    const QRect count = boundsOf(single.copy(0, 0, 200, 128), kWhite, 80);
    ASSERT_FALSE(count.isEmpty());
    EXPECT_NEAR(count.left(), 55 + 32 / 6, 4);
    EXPECT_GE(count.top(), 62);

    world.form.setChecked(QStringLiteral("单选_1_单聊"), false);
    EXPECT_EQ(boundsOf(buildTitleBar(world.context(1)), kOther), QRect(710, 37, 40, 20));
}

// The pixels where two renders of a bar differ.
QRect differing(const QImage& a, const QImage& b)
{
    QRect changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

// A chat name too long for its bar stops short of the back label (or unread count) on the
// left and the button on the right, shortened with "..." and still centred.
TEST(TitleBar, LongChatTitlesStopShortOfTheSideElements)
{
    struct Case {
        int page;
        const char* titleControl;
        DeviceModel device;
        int width;
    };
    const Case cases[] = {
        {1, "编辑框78", DeviceModel::IPhone6, 750},  {1, "编辑框78", DeviceModel::IPhone4, 640},
        {16, "编辑框69", DeviceModel::IPhone6, 750}, {16, "编辑框69", DeviceModel::IPhone5, 640},
        {17, "编辑框1", DeviceModel::IPhone6, 750},  {17, "编辑框1", DeviceModel::IPhone4, 640},
    };
    const QString longTitle = QStringLiteral("一二三四五六七八九十").repeated(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << ", " << c.width << " px");
        BarsWorld world;
        const QString n = c.device == DeviceModel::IPhone6 ? QStringLiteral("2") : QStringLiteral("1");
        world.add(QStringLiteral("Header\\%1_%2.PNG").arg(c.page).arg(n), c.width, 128, kBase);
        world.add(QStringLiteral("1\\danliao.png"), 88, 90, kPiece);
        world.add(QStringLiteral("17\\Head_Mess.png"), 44, 40, kPiece);
        world.form.setChecked(QStringLiteral("单选_1_单聊"), true);
        world.form.setText(QStringLiteral("编辑框11"), QStringLiteral("25"));
        world.form.setText(QStringLiteral("编辑框71"), QStringLiteral("25"));
        world.form.setText(QStringLiteral("编辑框9"), QStringLiteral("25"));
        const QImage without = buildTitleBar(world.context(c.page, c.device));
        world.form.setText(QString::fromUtf8(c.titleControl), longTitle);
        const QImage with = buildTitleBar(world.context(c.page, c.device));
        kelvora::test::saveForInspection(with,
                                         QStringLiteral("title_bar_long_%1_%2").arg(c.page).arg(c.width));

        const QRect title = differing(without, with);
        ASSERT_FALSE(title.isEmpty());
        // The side texts are white on the left half (above the light bars' grey bottom line);
        // the button is the solid piece.
        const QRect leftText = boundsOf(without.copy(0, 0, c.width / 2, 126), kWhite, 80);
        ASSERT_FALSE(leftText.isEmpty());
        const QRect button = boundsOf(without, kPiece);
        const int rightLimit = c.page == 16 ? c.width - 1 - leftText.right() : button.left();
        EXPECT_GT(title.left(), leftText.right() + 5);
        EXPECT_LT(title.right(), rightLimit - 5);
        EXPECT_NEAR(title.center().x(), c.width / 2, 4);
        // Nothing of it hangs below the bar's text line or wraps onto a second one.
        EXPECT_LT(title.height(), 50);
    }
}

// A title that fits is drawn exactly where it always was: measured, then drawn into
// (W / 2 − mw / 2, 0, mw + 2, mh) from the nudged line.
TEST(TitleBar, FittingChatTitleKeepsItsPlace)
{
    BarsWorld world;
    world.add(QStringLiteral("Header\\1_2.PNG"), 750, 128, kBase);
    world.add(QStringLiteral("1\\danliao.png"), 88, 90, kPiece);
    world.form.setChecked(QStringLiteral("单选_1_单聊"), true);
    world.form.setText(QStringLiteral("编辑框11"), QStringLiteral("25"));
    QImage expected = buildTitleBar(world.context(1));
    const QString title = QStringLiteral("Kelvora项目群</emoji/3/>");
    world.form.setText(QStringLiteral("编辑框78"), title);
    const QImage actual = buildTitleBar(world.context(1));
    {
        draw::Graphics graphics(expected);
        graphics.setTextRenderingHint(draw::TextRenderingHint::AntiAlias);
        draw::nudgeTransform(graphics, 20);
        const draw::StringFormat format{0, draw::StringAlignment::Near, draw::StringAlignment::Near};
        const draw::Font font = draw::makeFont(draw::test::carriedFonts(), 1, 37);
        const draw::RectF measured =
            draw::measureText(draw::stripEmojiTags(title, draw::EmojiSet::Weixin), font, format, {}).bounds;
        const draw::RectF box =
            draw::makeRect(draw::truncatePixel(375 - measured.width / 2), 0,
                           draw::truncatePixel(measured.width + 2), draw::truncatePixel(measured.height));
        draw::drawRichText(graphics, title, font, format, draw::makeArgb(0xFFFFFF), box,
                           draw::RichTextMode::MultiLine, draw::EmojiSets{}, draw::EmojiSet::Weixin);
    }
    EXPECT_TRUE(actual == expected)
        << kelvora::test::saveForInspection(actual, "title_bar_fits").toStdString();
}

TEST(TitleBar, LightBarsBandArrowAndLine)
{
    struct Case {
        int page;
        QRgb band;
        const char* back;
        const char* right;
        QPoint rightAt;
    };
    const Case cases[] = {
        {3, 0xFFFFFFFF, "3_4_18\\back.png", "3_4_18\\More.png", QPoint(678, 80)},
        {17, 0xFF1B82D2, "17\\ios_back.png", "17\\Head_Mess.png", QPoint(676, 64)},
    };
    for (const Case& c : cases) {
        BarsWorld world;
        world.add(QString::fromUtf8(c.back), 20, 36, kPiece);
        world.add(QString::fromUtf8(c.right), 40, 10, kOther);
        const QImage bar = buildTitleBar(world.context(c.page));
        ASSERT_EQ(bar.size(), QSize(750, 138));
        EXPECT_TRUE(looksLike(bar, 0, 0, c.band)) << c.page;
        EXPECT_TRUE(looksLike(bar, 748, 126, c.band)) << c.page;
        EXPECT_EQ(boundsOf(bar, kPiece), QRect(31, 67, 20, 36)) << c.page;
        EXPECT_EQ(boundsOf(bar, kOther), QRect(c.rightAt, QSize(40, 10))) << c.page;
        // (Grey anti-aliased letters above may share the line's colour: look below them.)
        // (Drawn at alpha 254, it takes a trace of the band under it.)
        EXPECT_EQ(boundsOf(bar.copy(0, 124, 750, 14), 0xFFE0E0E0, 2), QRect(0, 3, 750, 1)) << c.page;
        EXPECT_TRUE(fixture::inkRect(bar.copy(0, 128, 750, 10)).isEmpty()) << c.page;
    }
}

TEST(TitleBar, WalletAndRedPacketBandsCentreTheirPiecesBelowTheStatusBar)
{
    struct Case {
        int page;
        QRgb band;
    };
    for (const Case& c :
         {Case{9, 0xFF12B7F5}, Case{23, 0xFF12B7F5}, Case{24, 0xFFCF3A50}, Case{25, 0xFFCF3A50}}) {
        BarsWorld world;
        world.add(QStringLiteral("Header\\9_2.PNG"), 750, 128, kBase);
        world.add(QStringLiteral("9\\android\\back.png"), 20, 30, kPiece);
        world.add(QStringLiteral("9\\android\\plus.png"), 40, 30, kOther);
        const QImage bar = buildTitleBar(world.context(c.page));
        kelvora::test::saveForInspection(bar, QStringLiteral("title_bar_%1").arg(c.page));
        EXPECT_TRUE(looksLike(bar, 5, 5, c.band)) << c.page;
        EXPECT_EQ(boundsOf(bar, kPiece), QRect(18, 70, 20, 30)) << c.page; // Y = 85
        if (c.page < 24) {
            EXPECT_EQ(boundsOf(bar, kOther), QRect(686, 70, 40, 30)) << c.page;
        } else {
            // The red bars meet a page of their own red: no seam in the last row or column.
            EXPECT_TRUE(looksLike(bar, 749, 127, c.band)) << c.page;
            EXPECT_TRUE(looksLike(bar, 749, 5, c.band)) << c.page;
        }
    }
}

} // namespace
} // namespace kelvora::pages::title_bars_test
