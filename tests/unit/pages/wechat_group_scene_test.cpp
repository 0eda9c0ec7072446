// A group chat that used to show every fault of long texts and fractional positions: long
// greetings and names, a chat name longer than its bar, a red-packet notice followed by a
// message and a voice item, emoji in a bubble. At every device size nothing overlaps, no text
// is cut, every avatar and bubble sits on whole pixels; the largest screen is kept as a
// reference picture.
#include "core/prompter.h"
#include "draw/emoji_markup.h"
#include "draw/text_layout.h"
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

#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::wechat_group_scene_test {
namespace {

using namespace test;

// Reference picture for the IPhone6 run, which is the only device compared with it; the path is
// resolved through the test data directory.
const QString kReference = QStringLiteral("reference/wechat_group_chat_750x1334.png");

// Builds one screen picture from the three layers: bars on top, the page below them, then the
// input bar. The bars layer sets the width, and the page and input layers are drawn at their own
// size into it.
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

// Replaces the installed chat with the group scene. It adds a third user, switches the form to
// group chat, sets an over-long header, and lists eight items. Senders are 1-based indices into
// the users, so sender 3 is the user added here.
void fillGroupChat(screen::Workspace& workspace)
{
    auto& users = weChatLists(workspace).users;
    // The new user borrows users[1]'s avatar, so at least two installed users are required.
    ASSERT_GE(users.size(), 2u);
    users.push_back(ChatUser{users[1].avatar, QStringLiteral("Alexandra Montgomery-Fitzgerald")});
    workspace.form.checkRadio(wechat::kGroupChat, {wechat::kSingleChat, wechat::kGroupChat});
    // Ten characters repeated four times gives a 40-character chat name.
    workspace.form.setText(wechat::kHeader, QStringLiteral("一二三四五六七八九十").repeated(4));
    workspace.form.setText(QStringLiteral("编辑框11"), QStringLiteral("25"));
    auto& items = weChatLists(workspace).items;
    // Cleared first so that only these eight items are placed and checked below.
    items.clear();
    items.push_back(chatItem(kWeChatNotice, 1, QStringLiteral("18:50")));
    items.push_back(chatItem(kWeChatRedPacket, 2,
                             QStringLiteral("新年快乐万事如意身体健康阖家幸福财源广进心想事成步步高升吉祥")));
    items.push_back(chatItem(kWeChatRedPacket, 3, QStringLiteral("Happy new year to everyone!")));
    items.push_back(chatItem(kWeChatPacketNotice, 2, QStringLiteral("Kelvora领取了你的")));
    // Emoji markup tags sit between words, so the bubble's width must account for them.
    items.push_back(
        chatItem(kWeChatText, 3, QStringLiteral("gypsy jog: 大家好</emoji/1/></emoji/2/>谢谢</emoji/3/>!")));
    items.push_back(chatItem(kWeChatVoice, 2, QStringLiteral("1"), QStringLiteral("True")));
    items.push_back(chatItem(kWeChatText, 1, QStringLiteral("好的</emoji/5/>明天见</emoji/6/></emoji/7/>")));
    items.push_back(chatItem(kWeChatVoice, 1, QStringLiteral("1")));
}

// True when x, y, width and height each equal their int truncation. For example, 12.0 passes and
// 12.5 fails.
bool onWholePixels(const draw::RectF& r)
{
    const auto whole = [](float v) { return v == static_cast<float>(static_cast<int>(v)); };
    return whole(r.x) && whole(r.y) && whole(r.width) && whole(r.height);
}

// One line of `text` shortened into `box` as the page draws it: it must show whole.
void expectOneWholeLine(const QString& text, const draw::Font& font, const draw::StringFormat& format,
                        const draw::RectF& box)
{
    // Shortens the text as the page does, in single-line mode with Weixin emoji. rich.text is what
    // would be shown, and it is laid out again as plain text to inspect its lines.
    const draw::RichTextLayout rich =
        draw::layOutRichText(text, font, format, box, draw::RichTextMode::SingleLine, draw::EmojiSet::Weixin);
    const draw::TextLayout shown(rich.text, font, format, box);
    ASSERT_EQ(shown.lines().size(), 1u) << text.toStdString();
    const draw::LaidOutLine& line = shown.lines().front();
    // A shortened text would end in an ellipsis or cover fewer characters than rich.text; either
    // one fails here.
    EXPECT_FALSE(line.ellipsis);
    EXPECT_EQ(line.end - line.start, rich.text.size());
    // Top, bottom and right edge must lie inside the box, allowing 1e-3 for float rounding.
    EXPECT_GE(line.top, box.y - 1e-3);
    EXPECT_LE(line.top + shown.lineSpacing(), box.y + box.height + 1e-3);
    EXPECT_LE(line.left + line.width + shown.padding(), box.x + box.width + 1e-3);
}

// Compares with the stored reference picture, allowing a small difference per channel. With
// KELVORA_UPDATE_REFERENCES=1 the reference is rewritten instead. On failure the actual
// picture and a map of the differing pixels are left for inspection.
void expectLooksLikeReference(const QImage& actual, const QString& reference)
{
    const QString path = kelvora::test::testDataPath(reference);
    // With the variable set to exactly 1, the picture is written over the reference and no
    // comparison is made.
    if (qEnvironmentVariableIntValue("KELVORA_UPDATE_REFERENCES") == 1) {
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(actual.save(path));
        return;
    }
    const QImage expected(path);
    ASSERT_FALSE(expected.isNull()) << "no reference picture " << path.toStdString()
                                    << " (KELVORA_UPDATE_REFERENCES=1 writes it)";
    ASSERT_EQ(expected.size(), actual.size());
    // Largest allowed difference in any channel. For example, red 100 against 106 passes, but
    // against 107 the pixel counts as differing.
    constexpr int kTolerance = 6;
    // Both are converted to plain ARGB32 so that pixel() returns the same representation whatever
    // format the reference loaded in.
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage e = expected.convertToFormat(QImage::Format_ARGB32);
    // The diff map is white, with magenta at each pixel that exceeds the tolerance.
    QImage diff(a.size(), QImage::Format_ARGB32);
    diff.fill(qRgb(255, 255, 255));
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = e.pixel(x, y);
            const int worst = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                        std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (worst > kTolerance) {
                ++differing;
                diff.setPixel(x, y, qRgb(255, 0, 255));
            }
        }
    }
    if (differing > 0) {
        const QString name = QFileInfo(reference).completeBaseName();
        kelvora::test::saveForInspection(actual, name + QStringLiteral("-actual"));
        kelvora::test::saveForInspection(diff, name + QStringLiteral("-diff"));
    }
    EXPECT_EQ(differing, 0) << "pixels differing by more than " << kTolerance;
}

TEST(WeChatGroupScene, LongTextsAndNoticesShowWholeOnWholePixelsAtEveryDeviceSize)
{
    // Runs the whole scene once per device model, from index 0 up to kDeviceModelCount.
    for (int device = 0; device < screen::kDeviceModelCount; ++device) {
        SCOPED_TRACE(device);
        QString error;
        const auto workspace = installedWeChatPage(device, error);
        ASSERT_TRUE(workspace) << error.toStdString();
        // A missing piece means the installed archive lacks the built pieces. GTEST_SKIP ends the
        // whole test, including the remaining devices.
        if (!workspace->archive().find(QStringLiteral("1\\ios\\2_Send.png")))
            GTEST_SKIP() << "page.rdb has not been built";
        fillGroupChat(*workspace);
        screen::compose(*workspace, screen::ComposeMode::All);
        const QImage screen = stacked(workspace->layers);
        // Saved for every device whether or not a check fails.
        kelvora::test::saveForInspection(screen, QStringLiteral("wechat_group_scene_%1").arg(device));

        const int width = workspace->layerSizes.page.width();
        const wechat::PageFonts fonts(workspace->fonts());
        // A separate layout with the page width, group chat on and the same header recomputes each
        // item's placement. place() advances its own position, so the items must be placed in list
        // order.
        wechat::PageLayout layout({width, true, workspace->form.text(wechat::kHeader)}, fonts,
                                  workspace->caches());
        // Each entry is the union of the box, avatar and name rectangles of one earlier item.
        std::vector<QRectF> taken; // what each item covers
        for (const ChatItem& item : weChatLists(*workspace).items) {
            SCOPED_TRACE(item.text.toStdString());
            const wechat::ItemPlacement p = layout.place(item);
            QRectF covers = p.box.toQt();
            // Notices have no avatar, so only the other kinds add one and must have it on whole
            // pixels.
            if (item.kind != kWeChatNotice && item.kind != kWeChatPacketNotice) {
                EXPECT_TRUE(onWholePixels(p.avatar));
                covers |= p.avatar.toQt();
            }
            // Only the time notice's box is allowed fractional coordinates.
            EXPECT_TRUE(item.kind == kWeChatNotice || onWholePixels(p.box));
            if (p.name) {
                EXPECT_LE(p.name->y + p.name->height, p.box.y);
                // The sender is 1-based, hence sender - 1 when indexing the users.
                expectOneWholeLine(weChatLists(*workspace).users[item.sender - 1].name, fonts.name28,
                                   p.nameFormat, *p.name);
                covers |= p.name->toQt();
            }
            if (item.kind == kWeChatRedPacket)
                expectOneWholeLine(item.text, fonts.text33, p.format, {0, p.box.y + 20, 322, 50});
            // Every pair is checked, so any item overlapping any earlier one fails, not just its
            // neighbour.
            for (const QRectF& earlier : taken)
                EXPECT_FALSE(covers.intersects(earlier)) << "overlaps an earlier item";
            taken.push_back(covers);
        }
        if (device == static_cast<int>(screen::DeviceModel::IPhone6))
            expectLooksLikeReference(screen, kReference);
    }
}

} // namespace
} // namespace kelvora::pages::wechat_group_scene_test
