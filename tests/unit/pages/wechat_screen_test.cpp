// The WeChat-style screen composed with the program's own pieces at every device size: the
// pieces must fit the fixed offsets of the page (bubble bodies under their text, tails beside
// the avatars, cards under their icons). The screens are left for inspection.
#include "core/prompter.h"
#include "draw/colour.h"
#include "pages/chat/chat_picture.h"
#include "pages/chat/chat_records.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_layout.h"
#include "pages/chat/wechat/wechat_lists.h"
#include "pages/chat/wechat/wechat_setup.h"
#include "pages/page_list.h"
#include "resources/data_paths.h"
#include "screen/compose.h"
#include "screen/page_switch.h"
#include "support/test_support.h"
#include "unit/pages/wechat_fixture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::wechat_screen_test {
namespace {

using namespace test;

const QRgb kOwnGreen = qRgb(0xA0, 0xE7, 0x5A);
const QRgb kOrange = qRgb(0xFA, 0x9D, 0x3B);

QImage stacked(const screen::Layers& layers)
{
    QImage screen(layers.bars.width(), layers.bars.height() + layers.page.height() + layers.input.height(),
                  QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&screen);
    painter.drawImage(0, 0, layers.bars);
    painter.drawImage(0, layers.bars.height(), layers.page);
    painter.drawImage(0, layers.bars.height() + layers.page.height(), layers.input);
    return screen;
}

TEST(WeChatScreen, OwnPiecesFitThePageAtEveryDeviceSize)
{
    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("photo.png"));
    {
        QImage picture(300, 200, QImage::Format_ARGB32);
        QPainter painter(&picture);
        QLinearGradient gradient(0, 0, 300, 200);
        gradient.setColorAt(0, QColor(70, 130, 180));
        gradient.setColorAt(1, QColor(250, 220, 120));
        painter.fillRect(picture.rect(), gradient);
        painter.end();
        picture.save(photo);
    }
    // Probes in design pixels: the models drawn one output pixel a design pixel.
    for (int device = 0; device <= static_cast<int>(screen::DeviceModel::IPhone6); ++device) {
        SCOPED_TRACE(device);
        QString error;
        const auto workspace = installedWeChatPage(device, error);
        ASSERT_TRUE(workspace) << error.toStdString();
        if (!workspace->archive().find(QStringLiteral("1\\ios\\2_Send.png")))
            GTEST_SKIP() << "page.rdb has not been built";

        const int width = workspace->layerSizes.page.width();
        auto& items = pages::weChatLists(*workspace).items;
        const auto bubble = [&](int sender) {
            return chatPictureBytes(
                buildChatPicture(photo, sender, kChatPictureHeight, width, workspace->pictures()));
        };
        items.push_back(chatItem(kWeChatTransfer, 1, QStringLiteral("1998"), QStringLiteral("Null"), 1));
        items.push_back(chatItem(kWeChatReceipt, 2, QStringLiteral("88.8")));
        items.push_back(chatItem(kWeChatRedPacket, 2, QStringLiteral("恭喜发财，大吉大利</emoji/2/>")));
        items.push_back(chatItem(kWeChatPacketNotice, 1, QStringLiteral("你领取了Kelvora的")));
        items.push_back(chatItem(kWeChatVoice, 2, QStringLiteral("7"), QStringLiteral("True")));
        items.push_back(chatItem(kWeChatText, 2, QStringLiteral("好的</emoji/5/>，晚上见！")));
        items.push_back(chatItem(kWeChatPicture, 1, photo, QStringLiteral("Null"), 0, bubble(1)));
        items.push_back(chatItem(kWeChatPicture, 2, photo, QStringLiteral("Null"), 0, bubble(2)));
        // The largest screen shows a group chat: names over the others' items.
        const bool group = device == 2;
        if (group)
            workspace->form.checkRadio(wechat::kGroupChat, {wechat::kSingleChat, wechat::kGroupChat});
        screen::compose(*workspace, screen::ComposeMode::All);
        const QImage top = workspace->layers.page.copy();
        kelvora::test::saveForInspection(stacked(workspace->layers),
                                         QStringLiteral("wechat_screen_%1").arg(device));
        workspace->form.setValue(screen::kScrollBarName,
                                 workspace->form.control(screen::kScrollBarName).maximum);
        screen::compose(*workspace, screen::ComposeMode::Page);
        kelvora::test::saveForInspection(stacked(workspace->layers),
                                         QStringLiteral("wechat_screen_%1_end").arg(device));

        // Where the page put each item, checked against the pieces' colours.
        const QImage& page = top;
        // A point of the transcript, on a render scrolled to show it.
        const auto shownAt = [&](float x, float y, QRgb colour, int tolerance) {
            const int maximum = workspace->form.control(screen::kScrollBarName).maximum;
            const int position = std::clamp(static_cast<int>(y) - 40, 0, maximum);
            workspace->form.setValue(screen::kScrollBarName, position);
            screen::compose(*workspace, screen::ComposeMode::Page);
            return looksLike(workspace->layers.page, static_cast<int>(x), static_cast<int>(y) - position,
                             colour, tolerance);
        };
        const wechat::PageFonts fonts(workspace->fonts());
        wechat::PageLayout layout({width, group, workspace->form.text(wechat::kHeader)}, fonts,
                                  workspace->caches());
        std::vector<wechat::ItemPlacement> placed;
        for (const ChatItem& item : items)
            placed.push_back(layout.place(item));
        const auto at = [&page](float x, float y) {
            return page.pixel(static_cast<int>(x), static_cast<int>(y));
        };

        // The owner's message: green body from 4 below its top, the tail at y + 32 on the right.
        const draw::RectF own = placed[2].box;
        EXPECT_TRUE(looksLike(page, static_cast<int>(own.x + 8), static_cast<int>(own.y + 40), kOwnGreen, 4));
        EXPECT_TRUE(looksLike(page, static_cast<int>(own.x + own.width - 5), static_cast<int>(own.y + 32),
                              kOwnGreen, 8));
        EXPECT_FALSE(looksLike(page, static_cast<int>(own.x + own.width - 5), static_cast<int>(own.y + 60),
                               kOwnGreen, 40));
        EXPECT_FALSE(
            looksLike(page, static_cast<int>(own.x + 8), static_cast<int>(own.y + 1), kOwnGreen, 40));
        // The partner's message: white body, its tail on the left.
        const draw::RectF other = placed[1].box;
        EXPECT_EQ(at(other.x + 20, other.y + 60), qRgb(255, 255, 255));
        EXPECT_EQ(at(other.x + 5, other.y + 32), qRgb(255, 255, 255));
        EXPECT_NE(at(other.x + 5, other.y + 60), qRgb(255, 255, 255));
        // Cards: orange behind the icon's left edge, white band under the footer.
        const draw::RectF card = placed[5].box;
        EXPECT_TRUE(shownAt(card.x + 20, card.y + 60, kOrange, 4));
        EXPECT_TRUE(shownAt(card.x + 200, card.y + 165, qRgb(255, 255, 255), 0));
        EXPECT_FALSE(shownAt(card.x + 200, card.y + 129, qRgb(255, 255, 255), 40));
    }
}

} // namespace
} // namespace kelvora::pages::wechat_screen_test
