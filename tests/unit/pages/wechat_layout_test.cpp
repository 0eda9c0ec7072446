// Where the WeChat-style page puts its items: voice widths, notices, names, the packet notice.
#include "draw/emoji_markup.h"
#include "draw/text.h"
#include "draw/text_layout.h"
#include "pages/chat/chat_records.h"
#include "pages/chat/wechat/wechat_layout.h"
#include "unit/draw/text_fixture.h"

#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::wechat_layout_test {
namespace {

using namespace wechat;

// Builds an item whose extra is kWeChatNoExtra rather than the fixture's "Null".
ChatItem item(int kind, int sender, const QString& text)
{
    ChatItem made;
    made.kind = kind;
    made.sender = sender;
    made.text = text;
    made.extra = kWeChatNoExtra;
    return made;
}

// Fonts and caches are declared before layout, so they are constructed first and exist when layout
// is given them.
struct Layout {
    explicit Layout(PageFrame frame)
        : fonts(draw::test::carriedFonts()), layout(std::move(frame), fonts, caches)
    {
    }
    PageFonts fonts;
    screen::RenderCaches caches;
    PageLayout layout;
};

TEST(WeChatLayout, VoiceBubbleGrowsWithTheLengthFromOneToSixtySeconds)
{
    struct Case {
        int width;
        int seconds;
        float expected;
    };
    // Truncated to whole pixels: 350 / 60 + 185 is 190.83, drawn 190 wide (not rounded up).
    for (const Case c : {Case{750, 1, 190}, Case{750, 7, 225}, Case{750, 60, 750 - 215}, Case{640, 1, 189},
                         Case{640, 11, 229}, Case{640, 60, 640 - 215}}) {
        for (int sender : {1, 2}) {
            // Frame fields: page width, not group chat, empty header.
            Layout page({c.width, false, {}});
            const ItemPlacement p = page.layout.place(item(kWeChatVoice, sender, QString::number(c.seconds)));
            SCOPED_TRACE(testing::Message() << c.width << " px, " << c.seconds << " s, sender " << sender);
            EXPECT_FLOAT_EQ(p.box.width, c.expected);
            EXPECT_FLOAT_EQ(p.box.height, 80);
            // The owner's bubble ends 110 from the right edge; the others' start 110 from the left.
            EXPECT_FLOAT_EQ(sender == 1 ? p.box.x + p.box.width : p.box.x, sender == 1 ? c.width - 110 : 110);
            // The seconds label sits outside the bubble, on the side away from the avatar.
            EXPECT_FLOAT_EQ(sender == 1 ? p.text.x + p.text.width : p.text.x,
                            sender == 1 ? p.box.x : p.box.x + p.box.width);
            // The label's bottom lines up with the bottom of the 80-high bubble.
            EXPECT_FLOAT_EQ(p.text.y + p.text.height, p.box.y + 80);
            // The label is the seconds followed by two apostrophes, for example "7''".
            EXPECT_EQ(p.shownText, QString::number(c.seconds) + QStringLiteral("''"));
            // After an 80-high voice bubble the next item starts 120 below the first item's top.
            EXPECT_FLOAT_EQ(p.next, kFirstItemTop + 120);
        }
    }
}

TEST(WeChatLayout, NoticeShowsTheHeaderForNameAndIsSizedForTheReplacedText)
{
    Layout page({750, false, QStringLiteral("Kelvora")});
    const ItemPlacement p =
        page.layout.place(item(kWeChatNotice, 1, QStringLiteral("你已添加了$name$，现在可以开始聊天了。")));
    EXPECT_EQ(p.shownText, QStringLiteral("你已添加了Kelvora，现在可以开始聊天了。"));

    // Same format as the notice: no flags, left-aligned, vertically centred, measured within 540.
    const draw::StringFormat format{0, draw::StringAlignment::Near, draw::StringAlignment::Center};
    const float replaced =
        draw::measureText(p.shownText, page.fonts.notice22, format, {0, 0, 540, 0}).bounds.width;
    const float unreplaced = draw::measureText(QStringLiteral("你已添加了$name$，现在可以开始聊天了。"),
                                               page.fonts.notice22, format, {0, 0, 540, 0})
                                 .bounds.width;
    // Guards the test's meaning: the two texts must differ in whole pixels, or sizing with either
    // would pass.
    ASSERT_NE(draw::truncatePixel(replaced), draw::truncatePixel(unreplaced));
    // Text width is measured + 2, and the box is truncated from measured + 18. For example, 300.4
    // gives text 302.4 and box 318.
    EXPECT_FLOAT_EQ(p.text.width, replaced + 2);
    EXPECT_FLOAT_EQ(p.box.width, static_cast<float>(draw::truncatePixel(replaced + 2 + 16)));
    // The text is centred on 375, half of the 750 page.
    EXPECT_NEAR(p.text.x + p.text.width / 2, 375, 0.01);
    // Notices start 5 above the first item's top, and the next item comes 25 below the notice's
    // box.
    EXPECT_FLOAT_EQ(p.box.y, kFirstItemTop - 5);
    EXPECT_FLOAT_EQ(p.next, kFirstItemTop + p.box.height + 25);
}

// The height of one line of the names' font.
float nameLine(const PageFonts& fonts)
{
    // Spacing of a one-character layout in the name font, which gives the height of one name line.
    return static_cast<float>(draw::TextLayout(QStringLiteral("x"), fonts.name28, {}, {}).lineSpacing());
}

TEST(WeChatLayout, NamesOnlyInGroupChatAndOnlyOverOthersItems)
{
    struct Case {
        bool group;
        int sender;
        bool named;
    };
    // Only group chat with a sender other than 1 gets a name.
    for (const Case c : {Case{false, 1, false}, Case{false, 2, false}, Case{true, 1, false},
                         Case{true, 2, true}, Case{true, 3, true}}) {
        for (int kind : {kWeChatText, kWeChatVoice, kWeChatTransfer, kWeChatPicture}) {
            SCOPED_TRACE(testing::Message()
                         << "group " << c.group << ", sender " << c.sender << ", kind " << kind);
            Layout page({750, c.group, {}});
            const ItemPlacement p = page.layout.place(item(kind, c.sender, QStringLiteral("8")));
            EXPECT_EQ(p.name.has_value(), c.named);
            EXPECT_FLOAT_EQ(p.avatar.y, kFirstItemTop);
            // At 750 the owner's avatar sits at x 650 and the others' at x 20.
            EXPECT_FLOAT_EQ(p.avatar.x, c.sender == 1 ? 650 : 20);
            // A name is one whole line at the avatar's top; the item starts on the first whole
            // pixel below it (the line is 40.5 px: 41 lower).
            const float line = nameLine(page.fonts);
            // These bounds pin the line between 40 and 41, so the first whole pixel below it is
            // 41.
            ASSERT_GT(line, 40);
            ASSERT_LT(line, 41);
            EXPECT_FLOAT_EQ(p.box.y, kFirstItemTop + (c.named ? 41 : 0));
            if (c.named) {
                EXPECT_FLOAT_EQ(p.name->x, 135);
                EXPECT_FLOAT_EQ(p.name->y, kFirstItemTop);
                EXPECT_FLOAT_EQ(p.name->height, line);
                EXPECT_LE(p.name->y + p.name->height, p.box.y);
            }
        }
    }
}

TEST(WeChatLayout, NamesSitTheSameWhateverCameBefore)
{
    // Each kind leaves the page's shared format differently; the name must not follow it.
    for (int before :
         {kWeChatText, kWeChatVoice, kWeChatTransfer, kWeChatPicture, kWeChatNotice, kWeChatPacketNotice}) {
        SCOPED_TRACE(before);
        Layout page({640, true, {}});
        // The result is ignored; only what this item leaves in the layout's state matters to the
        // next item.
        page.layout.place(item(before, 2, QStringLiteral("5")));
        const ItemPlacement p = page.layout.place(item(kWeChatText, 3, QStringLiteral("你好")));
        ASSERT_TRUE(p.name.has_value());
        EXPECT_FLOAT_EQ(p.name->y, p.avatar.y);
        EXPECT_EQ(p.nameFormat.lineAlignment, draw::StringAlignment::Near);
        EXPECT_EQ(p.nameFormat.alignment, draw::StringAlignment::Near);
        // The name's 41 pixels separate avatar top and bubble top whatever kind came first.
        EXPECT_FLOAT_EQ(p.box.y - p.avatar.y, 41);
    }
}

TEST(WeChatLayout, MessageBubbleIsTheMeasuredTextPlusItsInsets)
{
    for (int sender : {1, 2}) {
        Layout page({640, false, {}});
        const QString text = QStringLiteral("好的</emoji/5/>明天见");
        const ItemPlacement p = page.layout.place(item(kWeChatText, sender, text));
        const draw::StringFormat format{0, draw::StringAlignment::Near, draw::StringAlignment::Near};
        // Measured with emoji tags stripped, within a 390-wide bound.
        const draw::RectF measured = draw::measureText(draw::stripEmojiTags(text, draw::EmojiSet::Weixin),
                                                       page.fonts.text33, format, {0, 0, 390, 0})
                                         .bounds;
        // The bubble adds 42 to the width and 35 to the height, then truncates. For example, a
        // measured width of 200.6 gives a 242-wide bubble.
        EXPECT_FLOAT_EQ(p.box.width, static_cast<float>(draw::truncatePixel(measured.width + 42)));
        EXPECT_FLOAT_EQ(p.box.height, static_cast<float>(draw::truncatePixel(measured.height + 35)));
        // Text inset is 20 from the bubble's left for the owner and 30 for others.
        EXPECT_FLOAT_EQ(p.text.x, p.box.x + (sender == 1 ? 20 : 30));
        EXPECT_FLOAT_EQ(p.text.y, kFirstItemTop + 20);
        // The next item starts 40 below the bubble.
        EXPECT_FLOAT_EQ(p.next, kFirstItemTop + p.box.height + 40);
    }
}

bool whole(float value)
{
    return value == static_cast<float>(static_cast<int>(value));
}

bool onWholePixels(const draw::RectF& r)
{
    return whole(r.x) && whole(r.y) && whole(r.width) && whole(r.height);
}

TEST(WeChatLayout, PacketNoticeCardIsCentredOnWholePixelsAndClearOfTheNextItem)
{
    const QString texts[] = {QStringLiteral("Kelvora领取了你的"), QStringLiteral("你领取了自己发的"),
                             QStringLiteral("一位名字很长很长的朋友领取了你发在群里的那一个大大的")};
    for (int width : {640, 750}) {
        for (const QString& text : texts) {
            SCOPED_TRACE(testing::Message() << width << " px: " << text.toStdString());
            Layout page({width, true, {}});
            const ItemPlacement p = page.layout.place(item(kWeChatPacketNotice, 2, text));
            // The "红包" word must have been measured.
            EXPECT_GT(p.packetWordWidth, 0);
            EXPECT_FLOAT_EQ(p.box.y, kFirstItemTop + 20);
            // The card's text starts 55 inside its left edge.
            EXPECT_FLOAT_EQ(p.text.x, p.box.x + 55);
            EXPECT_TRUE(onWholePixels(p.box));
            // A whole-pixel card of odd width cannot be exactly centred, hence the 0.5 allowance.
            EXPECT_NEAR(p.box.x + p.box.width / 2, width / 2.0f, 0.5);
            // The text and "红包" inside the card.
            EXPECT_LE(p.text.y + p.text.height, p.box.y + p.box.height);
            // "红包" on the text's last line, inside the card's text area.
            EXPECT_LE(p.packetWord.x + p.packetWord.width, p.text.x + p.text.width + 2);
            EXPECT_GE(p.packetWord.x, p.text.x);
            // "红包" shares the bottom of the text's last line.
            EXPECT_FLOAT_EQ(p.packetWord.y + p.packetWord.height, p.text.y + p.text.height);
            EXPECT_LE(p.text.x + p.text.width, p.box.x + p.box.width);
            // The next item starts below the card, after the notices' gap, on a whole pixel:
            // everything after it stays on whole pixels too.
            EXPECT_FLOAT_EQ(p.next, p.box.y + p.box.height + 25);
            // Items placed after the card must still land on whole pixels.
            const ItemPlacement next = page.layout.place(item(kWeChatText, 3, QStringLiteral("好的")));
            EXPECT_GE(next.avatar.y, p.box.y + p.box.height);
            EXPECT_TRUE(onWholePixels(next.avatar));
            EXPECT_TRUE(onWholePixels(next.box));
            const ItemPlacement voice = page.layout.place(item(kWeChatVoice, 2, QStringLiteral("1")));
            EXPECT_TRUE(onWholePixels(voice.box));
        }
    }
}

TEST(WeChatLayout, UnknownKindsTakeNoRoom)
{
    Layout page({750, true, {}});
    // Kind 9 is not one of the page's kinds. Even in group chat from sender 2 it gets no name, and
    // next stays at kFirstItemTop.
    const ItemPlacement p = page.layout.place(item(9, 2, QStringLiteral("x")));
    EXPECT_FLOAT_EQ(p.next, kFirstItemTop);
    EXPECT_FALSE(p.name.has_value());
}

} // namespace
} // namespace kelvora::pages::wechat_layout_test
