// The WeChat-style page drawn over solid pieces: backgrounds, cards, pictures, the unread
// dot, scrolling, and drawing only what is on screen.
#include "draw/graphics.h"
#include "pages/chat/chat_records.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_items.h"
#include "pages/chat/wechat/wechat_page.h"
#include "support/test_support.h"
#include "unit/pages/wechat_fixture.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::wechat_page_test {
namespace {

using namespace test;

QImage render(WeChatWorld& world, screen::DeviceModel device = screen::DeviceModel::IPhone6, int scroll = 0,
              int* height = nullptr)
{
    const screen::PageContext context = world.context(device, scroll);
    QImage layer = whiteLayer(context);
    draw::Graphics graphics(layer);
    const int content = renderWeChatPage(graphics, context);
    if (height)
        *height = content;
    return layer;
}

TEST(WeChatPage, BackgroundFollowsTheChoiceAndAnEmptyTranscriptDrawsNothingElse)
{
    QTemporaryDir dir;
    const QString picturePath = dir.filePath(QStringLiteral("back.png"));
    solid(30, 30, qRgb(10, 120, 90)).save(picturePath);

    // A pipe would block a reader, /dev/zero never end: neither is read.
    const QString pipePath = dir.filePath(QStringLiteral("pipe.png"));
    ASSERT_EQ(mkfifo(pipePath.toLocal8Bit().constData(), 0600), 0);

    struct Case {
        QString radio;
        QString tag;
        QRgb expected;
        QByteArray picture; // a scene's own picture
    };
    const Case cases[] = {
        {wechat::kDefaultColour, {}, qRgb(235, 235, 235)},
        {wechat::kChosenColour, QStringLiteral("16711680"), qRgb(0, 0, 255)}, // 0x00BBGGRR: blue
        {wechat::kChosenColour, QStringLiteral("not a colour"), qRgb(235, 235, 235)},
        {wechat::kChosenPicture, picturePath, qRgb(10, 120, 90)},
        {wechat::kChosenPicture, dir.filePath(QStringLiteral("missing.png")), qRgb(255, 255, 255)},
        {wechat::kChosenPicture, pipePath, qRgb(255, 255, 255)},
        {wechat::kChosenPicture, QStringLiteral("/dev/zero"), qRgb(255, 255, 255)},
        // A scene carries the picture itself, and that is what is drawn.
        {wechat::kChosenPicture, {}, qRgb(200, 60, 30), pngOf(solid(30, 30, qRgb(200, 60, 30)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio.toStdString() + " " + c.tag.toStdString());
        WeChatWorld world;
        world.form.setChecked(c.radio, true);
        world.form.setTag(c.radio, c.tag);
        world.form.setPicture(c.radio, c.picture);
        int height = 0;
        const QImage page = render(world, screen::DeviceModel::IPhone4, 0, &height);
        EXPECT_EQ(height, 20); // the running position never moved
        // A colour covers the layer to its last column and row, as a picture does.
        EXPECT_EQ(boundsOf(page, c.expected, 2), page.rect());
        EXPECT_EQ(boundsOf(page.copy(0, page.height() - 1, page.width(), 1), c.expected, 2).width(),
                  page.width());
        EXPECT_EQ(boundsOf(page.copy(page.width() - 1, 0, 1, page.height()), c.expected, 2).height(),
                  page.height());
    }
}

TEST(WeChatPage, OwnersAcceptedTransferUsesTheFadedCardOnTheRight)
{
    WeChatWorld world;
    world.addUser(QStringLiteral("[自己]"), qRgb(200, 0, 0));
    world.addUser(QStringLiteral("Kelvora"), qRgb(0, 200, 0));
    world.addItem(kWeChatTransfer, 1, QStringLiteral("1998"), QStringLiteral("Null"), 1);
    world.addItem(kWeChatTransfer, 2, QStringLiteral("5"), QStringLiteral("Null"), 0);
    const QImage page = render(world);

    // Probes in the card's top band, clear of the icon and texts.
    EXPECT_TRUE(looksLike(page, 750 - 110 - 463 + 5, 20 + 5, kOwnCardAccepted));
    EXPECT_TRUE(looksLike(page, 750 - 110 - 5, 20 + 5, kOwnCardAccepted));
    EXPECT_TRUE(looksLike(page, 110 + 5, 20 + 171 + 30 + 5, kOtherCard));
    // The icon 30 (owner) and 40 (others) into the card, 27 below its top.
    EXPECT_EQ(boundsOf(page.copy(0, 0, 750, 20 + 171), kIcon).topLeft(),
              QPoint(750 - 110 - 463 + 30, 20 + 27));
    EXPECT_TRUE(looksLike(page, 110 + 40, 20 + 201 + 27, kIcon));
    EXPECT_FALSE(looksLike(page, 110 + 39, 20 + 201 + 27, kIcon));
}

TEST(WeChatPage, CardTextsNameTheKindAndTheAmount)
{
    struct Case {
        ChatItem item;
        bool own;
        wechat::CardTexts expected;
    };
    const QString header = QStringLiteral("Kelvora");
    const Case cases[] = {
        {chatItem(kWeChatTransfer, 1, QStringLiteral("1998"), QStringLiteral("Null"), 1),
         true,
         {QStringLiteral("转账给Kelvora"), QStringLiteral("￥1998.00"), QStringLiteral("微信转账")}},
        {chatItem(kWeChatTransfer, 2, QStringLiteral("0.5")),
         false,
         {QStringLiteral("转账给你"), QStringLiteral("￥0.5"), QStringLiteral("微信转账")}},
        {chatItem(kWeChatReceipt, 1, QStringLiteral("abc")),
         true,
         {QStringLiteral("已收钱"), QStringLiteral("￥0.00"), QStringLiteral("微信收钱")}},
        {chatItem(kWeChatRedPacket, 3, QStringLiteral("恭喜发财")),
         false,
         {QStringLiteral("恭喜发财"), QStringLiteral("领取红包"), QStringLiteral("微信红包")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wechat::cardTexts(c.item, c.own, header), c.expected) << c.item.text.toStdString();
}

TEST(WeChatPage, PictureOfAThirdUserInGroupChatSitsOnTheLeftBelowTheName)
{
    WeChatWorld world;
    world.form.setChecked(wechat::kGroupChat, true);
    for (QRgb avatar : {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200)})
        world.addUser(QStringLiteral("User"), avatar);
    const QRgb photo = qRgb(90, 30, 160);
    world.addItem(kWeChatPicture, 3, QStringLiteral("/tmp/photo.png"), QStringLiteral("Null"), 0,
                  pngOf(solid(120, 209, photo)));
    int height = 0;
    const QImage page = render(world, screen::DeviceModel::IPhone6, 0, &height);

    // Below the name's line (40.5 px high at the avatar's top), on the next whole pixel.
    EXPECT_EQ(boundsOf(page, photo), QRect(110, 20 + 41, 120, 209));
    EXPECT_TRUE(looksLike(page, 40, 60, qRgb(0, 0, 200))); // user 3's avatar beside it
    EXPECT_EQ(height, 20 + 41 + 209 + 15);
}

TEST(WeChatPage, UnreadDotOnlyOnOthersVoiceMessages)
{
    const QRgb red = qRgb(235, 77, 75);
    for (int sender : {1, 2}) {
        WeChatWorld world;
        world.addUser(QStringLiteral("[自己]"), qRgb(0, 0, 0));
        world.addUser(QStringLiteral("Kelvora"), qRgb(0, 0, 0));
        world.addItem(kWeChatVoice, sender, QStringLiteral("12"), QStringLiteral("True"));
        const QImage page = render(world);
        const QRect dot = boundsOf(page, red, 8);
        if (sender == 1) {
            EXPECT_TRUE(dot.isEmpty());
        } else {
            // 20 right of the label's left edge (the bubble's right edge), near the bubble's top.
            const int bubbleRight = 110 + static_cast<int>(12 * 350 / 60.0 + 185);
            EXPECT_NEAR(dot.center().x(), bubbleRight + 28, 1);
            EXPECT_LT(dot.top(), 20 + 20);
            EXPECT_NEAR(dot.width(), 16, 1);
        }
        // The voice icon: 40 into the others' bubble, 69 from the end of the owner's.
        const int iconX = boundsOf(page, kVoiceIcon).left();
        const int bubbleWidth = static_cast<int>(12 * 350 / 60.0 + 185);
        EXPECT_EQ(iconX, sender == 1 ? 640 - 69 : 110 + 40) << bubbleWidth;
    }
}

// A transcript long enough to scroll on the smallest screen.
void fillLongTranscript(WeChatWorld& world)
{
    world.addUser(QStringLiteral("[自己]"), qRgb(200, 0, 0));
    world.addUser(QStringLiteral("Kelvora"), qRgb(0, 200, 0));
    world.addUser(QStringLiteral("Third"), qRgb(0, 0, 200));
    world.form.setChecked(wechat::kGroupChat, true);
    world.form.setText(wechat::kHeader, QStringLiteral("Kelvora"));
    for (int round = 0; round < 6; ++round) {
        world.addItem(kWeChatNotice, 1, QStringLiteral("你已添加了$name$，现在可以开始聊天了。"));
        world.addItem(kWeChatText, 1 + round % 3,
                      QStringLiteral("第%1条消息，长一点的话会换行显示在气泡里面。").arg(round));
        world.addItem(kWeChatVoice, 2, QString::number(5 + round * 9), QStringLiteral("True"));
        world.addItem(kWeChatRedPacket, 1 + (round + 1) % 3, QStringLiteral("恭喜发财，大吉大利"),
                      QStringLiteral("Null"), round % 2);
        world.addItem(kWeChatPacketNotice, 2, QStringLiteral("你领取了Kelvora的"));
        world.addItem(kWeChatReceipt, 3, QStringLiteral("20.5"));
    }
}

TEST(WeChatPage, ScrollingMovesTheItemsAndLeavesTheBackground)
{
    QTemporaryDir dir;
    // A background of two halves: if it scrolled, the seam would move.
    QImage halves = solid(64, 64, qRgb(20, 20, 120));
    for (int y = 32; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            halves.setPixel(x, y, qRgb(120, 20, 20));
    const QString path = dir.filePath(QStringLiteral("halves.png"));
    halves.save(path);

    WeChatWorld world;
    fillLongTranscript(world);
    world.form.setChecked(wechat::kChosenPicture, true);
    world.form.setTag(wechat::kChosenPicture, path);
    int height = 0;
    const QImage top = render(world, screen::DeviceModel::IPhone4, 0, &height);
    const int layerHeight = world.context(screen::DeviceModel::IPhone4).layers.page.height();
    ASSERT_GT(height, 2 * layerHeight);
    const int scroll = 300;
    const QImage scrolled = render(world, screen::DeviceModel::IPhone4, scroll);

    // Down one column, every bubble or card pixel the top render shows at y + scroll the
    // scrolled one shows at y.
    const int column = 500;
    int itemPixels = 0;
    for (int y = scroll; y < layerHeight - 1; ++y) {
        const QRgb pixel = top.pixel(column, y);
        const QRgb itemColours[] = {kSendBubble,      kOtherBubble, kOwnCard,
                                    kOwnCardAccepted, kOtherCard,   kOtherCardAccepted};
        if (std::find(std::begin(itemColours), std::end(itemColours), pixel) == std::end(itemColours))
            continue;
        ++itemPixels;
        ASSERT_EQ(scrolled.pixel(column, y - scroll), pixel) << y;
    }
    EXPECT_GT(itemPixels, 100);
    // The background's seam stays half way down the layer (blended over a few rows).
    const int seam = layerHeight / 2;
    for (const QImage* page : {&top, &scrolled}) {
        EXPECT_TRUE(looksLike(*page, 2, seam - 12, qRgb(20, 20, 120), 2));
        EXPECT_TRUE(looksLike(*page, 2, seam + 12, qRgb(120, 20, 20), 2));
    }
}

TEST(WeChatPage, DrawingOnlyTheVisibleBandChangesNoPixel)
{
    WeChatWorld world;
    fillLongTranscript(world);
    int height = 0;
    render(world, screen::DeviceModel::IPhone4, 0, &height);

    // The whole transcript on one tall layer, then cut: what a scrolled screen must show.
    const screen::PageContext small = world.context(screen::DeviceModel::IPhone4);
    screen::PageContext tall = world.context(screen::DeviceModel::IPhone4);
    tall.layers.page.setHeight(height + 100);
    QImage whole = whiteLayer(tall);
    {
        draw::Graphics graphics(whole);
        renderWeChatPage(graphics, tall);
    }
    for (int scroll : {1, 250, 731, height - small.layers.page.height()}) {
        SCOPED_TRACE(scroll);
        const QImage shown = render(world, screen::DeviceModel::IPhone4, scroll);
        // The background's last row and column stay white (the fill stops one short).
        const QRect inner(0, 0, shown.width() - 1, shown.height() - 1);
        const QImage expected = whole.copy(inner.translated(0, scroll));
        const QImage actual = shown.copy(inner);
        if (expected != actual) {
            kelvora::test::saveForInspection(expected, QStringLiteral("wechat-band-expected-%1").arg(scroll));
            kelvora::test::saveForInspection(actual, QStringLiteral("wechat-band-actual-%1").arg(scroll));
        }
        EXPECT_TRUE(expected == actual);
    }
}

} // namespace
} // namespace kelvora::pages::wechat_page_test
