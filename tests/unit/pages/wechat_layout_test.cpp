// Where the WeChat-style page puts its items: voice widths, notices, names, the packet notice.
#include "pages/chat/chat_records.h"
#include "pages/chat/wechat/wechat_layout.h"
#include "draw/emoji_markup.h"
#include "draw/text.h"
#include "unit/draw/text_fixture.h"

#include <gtest/gtest.h>

namespace kelvora::pages::wechat {
namespace {

ChatItem item(int kind, int sender, const QString& text)
{
    ChatItem made;
    made.kind = kind;
    made.sender = sender;
    made.text = text;
    made.extra = kWeChatNoExtra;
    return made;
}

struct Layout {
    explicit Layout(PageFrame frame) : fonts(draw::test::carriedFonts()), layout(std::move(frame), fonts) {}
    PageFonts fonts;
    PageLayout layout;
};

TEST(WeChatLayout, VoiceBubbleGrowsWithTheLengthFromOneToSixtySeconds)
{
    struct Case {
        int width;
        int seconds;
        float expected;
    };
    for (const Case c : {Case{750, 1, 350.0f / 60 + 185}, Case{750, 60, 750 - 215}, Case{640, 1, 240.0f / 60 + 185},
                         Case{640, 60, 640 - 215}}) {
        for (int sender : {1, 2}) {
            Layout page({c.width, false, {}});
            const ItemPlacement p = page.layout.place(item(kWeChatVoice, sender, QString::number(c.seconds)));
            SCOPED_TRACE(testing::Message() << c.width << " px, " << c.seconds << " s, sender " << sender);
            EXPECT_FLOAT_EQ(p.box.width, c.expected);
            EXPECT_FLOAT_EQ(p.box.height, 80);
            // The owner's bubble ends 110 from the right edge; the others' start 110 from the left.
            EXPECT_FLOAT_EQ(sender == 1 ? p.box.x + p.box.width : p.box.x, sender == 1 ? c.width - 110 : 110);
            // The seconds label sits outside the bubble, on the side away from the avatar.
            EXPECT_FLOAT_EQ(sender == 1 ? p.text.x + p.text.width : p.text.x, sender == 1 ? p.box.x : p.box.x + p.box.width);
            EXPECT_FLOAT_EQ(p.text.y + p.text.height, p.box.y + 80);
            EXPECT_EQ(p.shownText, QString::number(c.seconds) + QStringLiteral("''"));
            EXPECT_FLOAT_EQ(p.next, kFirstItemTop + 120);
        }
    }
}

TEST(WeChatLayout, NoticeShowsTheHeaderForNameAndIsSizedForTheReplacedText)
{
    Layout page({750, false, QStringLiteral("Kelvora")});
    const ItemPlacement p = page.layout.place(item(kWeChatNotice, 1, QStringLiteral("你已添加了$name$，现在可以开始聊天了。")));
    EXPECT_EQ(p.shownText, QStringLiteral("你已添加了Kelvora，现在可以开始聊天了。"));

    const draw::StringFormat format{0, draw::StringAlignment::Near, draw::StringAlignment::Center};
    const float replaced = draw::measureText(p.shownText, page.fonts.notice22, format, {0, 0, 540, 0}).bounds.width;
    const float unreplaced =
        draw::measureText(QStringLiteral("你已添加了$name$，现在可以开始聊天了。"), page.fonts.notice22, format, {0, 0, 540, 0})
            .bounds.width;
    ASSERT_NE(draw::truncatePixel(replaced), draw::truncatePixel(unreplaced));
    EXPECT_FLOAT_EQ(p.text.width, replaced + 2);
    EXPECT_FLOAT_EQ(p.box.width, static_cast<float>(draw::truncatePixel(replaced + 2 + 16)));
    EXPECT_NEAR(p.text.x + p.text.width / 2, 375, 0.01);
    EXPECT_FLOAT_EQ(p.box.y, kFirstItemTop - 5);
    EXPECT_FLOAT_EQ(p.next, kFirstItemTop + p.box.height + 25);
}

TEST(WeChatLayout, NamesOnlyInGroupChatAndOnlyOverOthersItems)
{
    struct Case {
        bool group;
        int sender;
        bool named;
    };
    for (const Case c : {Case{false, 1, false}, Case{false, 2, false}, Case{true, 1, false}, Case{true, 2, true},
                         Case{true, 3, true}}) {
        for (int kind : {kWeChatText, kWeChatVoice, kWeChatTransfer, kWeChatPicture}) {
            SCOPED_TRACE(testing::Message() << "group " << c.group << ", sender " << c.sender << ", kind " << kind);
            Layout page({750, c.group, {}});
            const ItemPlacement p = page.layout.place(item(kind, c.sender, QStringLiteral("8")));
            EXPECT_EQ(p.name.has_value(), c.named);
            EXPECT_FLOAT_EQ(p.avatar.y, kFirstItemTop);
            EXPECT_FLOAT_EQ(p.avatar.x, c.sender == 1 ? 650 : 20);
            // The item itself starts 35 lower when a name stands over it.
            EXPECT_FLOAT_EQ(p.box.y, kFirstItemTop + (c.named ? 35 : 0));
            if (c.named) {
                EXPECT_FLOAT_EQ(p.name->x, 135);
                EXPECT_FLOAT_EQ(p.name->y, kFirstItemTop);
            }
        }
    }
}

TEST(WeChatLayout, NamesTakeTheLineAlignmentThePreviousItemLeft)
{
    Layout page({750, true, {}});
    const auto nameAlignment = [&page](int kind) {
        return page.layout.place(item(kind, 2, QStringLiteral("5"))).nameFormat.lineAlignment;
    };
    EXPECT_EQ(nameAlignment(kWeChatText), draw::StringAlignment::Center); // the page starts centred
    EXPECT_EQ(nameAlignment(kWeChatTransfer), draw::StringAlignment::Near); // after a message
    EXPECT_EQ(nameAlignment(kWeChatPicture), draw::StringAlignment::Center); // after a card
    EXPECT_EQ(nameAlignment(kWeChatVoice), draw::StringAlignment::Center);   // a picture changes nothing
    EXPECT_EQ(nameAlignment(kWeChatText), draw::StringAlignment::Near);
}

TEST(WeChatLayout, MessageBubbleIsTheMeasuredTextPlusItsInsets)
{
    for (int sender : {1, 2}) {
        Layout page({640, false, {}});
        const QString text = QStringLiteral("好的</emoji/5/>明天见");
        const ItemPlacement p = page.layout.place(item(kWeChatText, sender, text));
        const draw::StringFormat format{0, draw::StringAlignment::Near, draw::StringAlignment::Near};
        const draw::RectF measured =
            draw::measureText(draw::stripEmojiTags(text, draw::EmojiSet::Weixin), page.fonts.text33, format, {0, 0, 390, 0}).bounds;
        EXPECT_FLOAT_EQ(p.box.width, static_cast<float>(draw::truncatePixel(measured.width + 42)));
        EXPECT_FLOAT_EQ(p.box.height, static_cast<float>(draw::truncatePixel(measured.height + 35)));
        EXPECT_FLOAT_EQ(p.text.x, p.box.x + (sender == 1 ? 20 : 30));
        EXPECT_FLOAT_EQ(p.text.y, kFirstItemTop + 20);
        EXPECT_FLOAT_EQ(p.next, kFirstItemTop + p.box.height + 40);
    }
}

TEST(WeChatLayout, PacketNoticeCardReachesTenPixelsIntoTheNextItem)
{
    Layout page({750, false, {}});
    const ItemPlacement p = page.layout.place(item(kWeChatPacketNotice, 2, QStringLiteral("Kelvora领取了你的")));
    EXPECT_GT(p.packetWordWidth, 0);
    EXPECT_FLOAT_EQ(p.box.y, kFirstItemTop + 20);
    EXPECT_FLOAT_EQ(p.text.x, p.box.x + 55);
    // Text, "红包" and the insets are centred as one line.
    EXPECT_NEAR(p.box.x + (p.box.width - 10) / 2, 375, 0.01);
    EXPECT_FLOAT_EQ(p.bottom, p.next + 10);
}

TEST(WeChatLayout, UnknownKindsTakeNoRoom)
{
    Layout page({750, true, {}});
    const ItemPlacement p = page.layout.place(item(9, 2, QStringLiteral("x")));
    EXPECT_FLOAT_EQ(p.next, kFirstItemTop);
    EXPECT_FALSE(p.name.has_value());
}

} // namespace
} // namespace kelvora::pages::wechat
