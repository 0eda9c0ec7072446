// Where the QQ-style and Alipay-style pages put their items: voice widths at both ends, the
// stranger strips' offsets, Alipay's one-line bubble, and the QQ bubble styles' colours.
#include "pages/chat/alipay/alipay_layout.h"
#include "pages/chat/chat_records.h"
#include "pages/chat/qq/qq_bubble_styles.h"
#include "pages/chat/qq/qq_layout.h"
#include "resources/resource_archive.h"
#include "support/pictures.h"
#include "unit/draw/text_fixture.h"

#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::two_sided_chat_layout_test {
namespace {

ChatItem item(int kind, int sender, const QString& text, const QString& extra = {})
{
    ChatItem made;
    made.kind = kind;
    made.sender = sender;
    made.text = text;
    made.extra = extra;
    return made;
}

// Layouts over no pieces: the items placed here do not depend on piece sizes.
struct Pieces {
    resources::ResourceArchive archive;
    resources::PictureCache pictures{archive};
    screen::RenderCaches caches;
};

TEST(QqLayout, VoiceBubbleIsThirtySecondsWideAtLeastAndGrowsToSixty)
{
    struct Case {
        int width;
        int seconds;
        float expected;
    };
    // s × W × 0.592 / 60, truncated, with s at least 30: 0.296 W for anything up to 30 seconds.
    for (const Case c : {Case{750, 1, 222}, Case{750, 10, 222}, Case{750, 30, 222}, Case{750, 60, 444},
                         Case{640, 10, 189}, Case{640, 45, 284}, Case{640, 60, 378}}) {
        for (int sender : {1, 2}) {
            Pieces pieces;
            const qq::PageFonts fonts(draw::test::carriedFonts());
            qq::PageLayout layout(c.width, c.width, false, fonts, pieces.pictures, pieces.caches);
            const qq::ItemPlacement p =
                layout.place(item(kQqVoice, sender, QString::number(c.seconds), QStringLiteral("正常")));
            SCOPED_TRACE(testing::Message() << c.width << " px, " << c.seconds << " s, sender " << sender);
            EXPECT_FLOAT_EQ(p.box.width, c.expected);
            EXPECT_FLOAT_EQ(p.box.height, 82);
            EXPECT_FLOAT_EQ(sender == 1 ? p.box.x + p.box.width : p.box.x, sender == 1 ? c.width - 110 : 110);
            EXPECT_FLOAT_EQ(layout.runningY(), qq::kFirstItemTop + 112);
        }
    }
}

TEST(QqLayout, StrangerStripMovesTheFirstItemDown88)
{
    for (const bool stranger : {false, true}) {
        Pieces pieces;
        const qq::PageFonts fonts(draw::test::carriedFonts());
        qq::PageLayout layout(750, 750, stranger, fonts, pieces.pictures, pieces.caches);
        const qq::ItemPlacement p = layout.place(item(kQqPoke, 1, QStringLiteral("抖动")));
        EXPECT_FLOAT_EQ(p.avatar.y, stranger ? 108 : 20);
        EXPECT_FLOAT_EQ(p.box.width, 235); // 196 × 1.2, truncated
    }
}

// A photo's frame is 280 high and as wide as its shape makes it, held between the avatars'
// columns and a third of its height: a picture of 50 to 1 (the most the loader takes) no
// longer makes a frame 14,000 pixels wide, and is cropped to fill the frame instead.
TEST(QqLayout, PhotoFramesStayBetweenTheirWidthsAndCropExtremePhotos)
{
    struct Case {
        int width, height; // of the photo
        int screen;
        float frame;
        QRect shown;
    };
    for (const Case c :
         {Case{400, 300, 750, 373, {0, 0, 400, 300}}, Case{100, 400, 640, 93, {0, 49, 100, 301}},
          Case{1000, 20, 640, 420, {485, 0, 30, 20}}, Case{1000, 20, 750, 530, {481, 0, 37, 20}},
          Case{20, 1000, 750, 93, {0, 470, 20, 60}}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " on " << c.screen);
        Pieces pieces;
        const qq::PageFonts fonts(draw::test::carriedFonts());
        qq::PageLayout layout(c.screen, c.screen, false, fonts, pieces.pictures, pieces.caches);
        ChatItem photo = item(kQqPicture, 2, QString());
        photo.picture = test::pngOf(test::solid(c.width, c.height, qRgb(200, 40, 40)));
        const qq::ItemPlacement p = layout.place(photo);
        EXPECT_FLOAT_EQ(p.box.width, c.frame);
        EXPECT_FLOAT_EQ(p.box.height, 280);
        EXPECT_EQ(p.photoSource, c.shown);
        EXPECT_GT(p.icon.width, 0);
        EXPECT_LE(p.box.x + p.box.width, c.screen);
    }
}

TEST(QqBubbleStyles, ColoursAndVoiceIconsFollowTheTable)
{
    struct Case {
        int row;
        int sender;
        draw::Argb colour;
        int variant;
    };
    // Row 3 ("四叶草[新]") writes in 207, 161, 70 on both sides; row 1 white on mine, black on theirs.
    const draw::Argb gold = draw::makeArgb(0x46A1CF);
    for (const Case c : {Case{1, 1, draw::makeArgb(0xFFFFFF), 1}, Case{1, 2, draw::makeArgb(0), 3},
                         Case{2, 1, draw::makeArgb(0), 2}, Case{3, 1, gold, 5}, Case{3, 2, gold, 5},
                         Case{5, 2, draw::makeArgb(0), 2}}) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << ", sender " << c.sender);
        EXPECT_EQ(qqBubbleTextColour(c.row, c.sender), c.colour);
        EXPECT_EQ(qqVoiceIconVariant(c.row, c.sender), c.variant);
    }
    EXPECT_EQ(gold, draw::makeArgb(4628943));
    EXPECT_EQ(qqBubbleStyleNames().size(), kQqBubbleStyleCount);
    EXPECT_EQ(qqBubbleStyleField(6, 1), 0u); // outside the table
    ChatItem voice = item(kQqVoice, 2, QStringLiteral("5"), QStringLiteral("正常"));
    EXPECT_EQ(qq::voiceIconPiece(voice), QStringLiteral("16_21\\气泡\\声音_3_2.png"));
    voice.extra = QStringLiteral("变音");
    voice.option = 2;
    EXPECT_EQ(qq::voiceIconPiece(voice), QStringLiteral("16_21\\气泡\\变声_5_2.png"));
}

TEST(AlipayLayout, VoiceBubbleIsClampedBetween175AndTheTextRoom)
{
    struct Case {
        int width;
        int seconds;
        float expected;
    };
    // (W − 310) / 60 per second: 440 / 60 × 1 is far below 175; 60 seconds fill W − 310.
    for (const Case c : {Case{750, 1, 175}, Case{750, 23, 175}, Case{750, 40, 293}, Case{750, 60, 440},
                         Case{750, 90, 440}, Case{640, 1, 175}, Case{640, 60, 330}}) {
        for (int sender : {1, 2}) {
            Pieces pieces;
            const alipay::PageFonts fonts(draw::test::carriedFonts());
            alipay::PageLayout layout(c.width, c.width, false, {}, fonts, pieces.pictures, pieces.caches);
            const alipay::ItemPlacement p =
                layout.place(item(kAlipayVoice, sender, QString::number(c.seconds)));
            SCOPED_TRACE(testing::Message() << c.width << " px, " << c.seconds << " s, sender " << sender);
            EXPECT_FLOAT_EQ(p.box.width, c.expected);
            EXPECT_FLOAT_EQ(p.box.height, 80);
            EXPECT_FLOAT_EQ(sender == 1 ? p.box.x + p.box.width : p.box.x, sender == 1 ? c.width - 110 : 110);
        }
    }
}

TEST(AlipayLayout, OneLineMessageGetsTheEightyPixelBubbleLongerOnesTextPlusFifty)
{
    Pieces pieces;
    const alipay::PageFonts fonts(draw::test::carriedFonts());
    alipay::PageLayout layout(750, 750, true, {}, fonts, pieces.pictures, pieces.caches);
    const alipay::ItemPlacement one = layout.place(item(kAlipayText, 1, QStringLiteral("在吗")));
    EXPECT_FLOAT_EQ(one.box.y, 140); // 30, and 110 under the add-friend strip
    EXPECT_FLOAT_EQ(one.box.height, 80);
    const alipay::ItemPlacement three =
        layout.place(item(kAlipayText, 2,
                          QStringLiteral("今天的会议改到下午三点，记得带上上周的报表和新的方案，"
                                         "我们一起过一遍再交给经理。")));
    EXPECT_GT(three.text.height, 45);
    EXPECT_FLOAT_EQ(three.box.height, draw::truncatePixel(three.text.height + 35) + 15);
    EXPECT_FLOAT_EQ(three.box.x, 110);
    // One line is 80 high whatever the face's line spacing; past it the text + 50.
    EXPECT_EQ(alipay::PageLayout::textBubbleHeight(46, 46), 80);
    EXPECT_EQ(alipay::PageLayout::textBubbleHeight(92, 46), 142);
    EXPECT_EQ(alipay::PageLayout::textBubbleHeight(40, 46), 80);
}

} // namespace
} // namespace kelvora::pages::two_sided_chat_layout_test
