// Shared by the WeChat-style chat tests: the page world over solid pieces of known sizes and
// colours, a workspace for the editor handlers.
#pragma once

#include "pages/chat/wechat/wechat_lists.h"
#include "pages/chat/wechat/wechat_module.h"
#include "pages/page_list.h"
#include "screen/page_switch.h"
#include "support/page_world.h"
#include "unit/draw/text_fixture.h"

namespace kelvora::pages::test {

using kelvora::test::boundsOf;
using kelvora::test::fixedNow;
using kelvora::test::looksLike;
using kelvora::test::pngOf;
using kelvora::test::solid;

// Colours of the solid pieces: none of them is a colour the page draws text or shades in.
inline constexpr QRgb kSendBubble = 0xFF30C030;
inline constexpr QRgb kOtherBubble = 0xFFF0F0C0;
inline constexpr QRgb kOwnCard = 0xFFE08020;
inline constexpr QRgb kOwnCardAccepted = 0xFFE0C0A0;
inline constexpr QRgb kOtherCard = 0xFFD07010;
inline constexpr QRgb kOtherCardAccepted = 0xFFD0B090;
inline constexpr QRgb kIcon = 0xFF2040A0;
inline constexpr QRgb kVoiceIcon = 0xFF406080;
inline constexpr QRgb kPacketIcon = 0xFFA02060;

// A transcript item; `extra` "Null" unless given.
inline ChatItem chatItem(int kind, int sender, const QString& text,
                         const QString& extra = QStringLiteral("Null"), int received = 0,
                         const QByteArray& picture = {})
{
    ChatItem item;
    item.kind = kind;
    item.sender = sender;
    item.text = text;
    item.extra = extra;
    item.received = received;
    item.picture = picture;
    return item;
}

// A solid picture with stretch markers bounding [left, right) × [top, bottom).
inline QImage marked(int width, int height, QRgb colour, int left, int right, int top, int bottom)
{
    QImage picture = solid(width, height, colour);
    for (int x : {left - 1, right - 1})
        picture.setPixel(x, 0, 0xFFFF00FF);
    for (int y : {top - 1, bottom - 1})
        picture.setPixel(0, y, 0xFFFF00FF);
    return picture;
}

// The page's pieces as solid pictures of the sizes our own pieces have.
inline std::vector<std::pair<QString, QImage>> solidPieces()
{
    return {
        {QStringLiteral("1\\ios\\2_Send.png"), marked(60, 80, kSendBubble, 14, 28, 50, 66)},
        {QStringLiteral("1\\ios\\2_Receied.png"), marked(60, 80, kOtherBubble, 32, 46, 50, 66)},
        {QStringLiteral("1\\ios\\3_Send.png"), solid(463, 171, kOwnCard)},
        {QStringLiteral("1\\ios\\3_Send_c.png"), solid(463, 171, kOwnCardAccepted)},
        {QStringLiteral("1\\ios\\3_Receied.png"), solid(463, 171, kOtherCard)},
        {QStringLiteral("1\\ios\\3_Receied_c.png"), solid(463, 171, kOtherCardAccepted)},
        {QStringLiteral("1\\deal-icon.png"), solid(76, 76, kIcon)},
        {QStringLiteral("1\\ok-icon.png"), solid(76, 76, kIcon)},
        {QStringLiteral("1\\redpacket-icon.png"), solid(62, 82, kIcon)},
        {QStringLiteral("1\\redpacket-icon_c.png"), solid(62, 82, kIcon)},
        {QStringLiteral("1\\SmallRedpacket.png"), solid(26, 34, kPacketIcon)},
        {QStringLiteral("1\\Voice_Send.png"), solid(26, 35, kVoiceIcon)},
        {QStringLiteral("1\\Voice_Receive.png"), solid(26, 35, kVoiceIcon)},
        {QStringLiteral("17\\Play.png"), solid(40, 40, 0xFF102030)},
    };
}

inline QByteArray solidArchive(const kelvora::test::Pieces& extra = {})
{
    kelvora::test::Pieces pieces = solidPieces();
    pieces.insert(pieces.end(), extra.begin(), extra.end());
    return kelvora::test::archiveOf(pieces);
}

// The page world on the WeChat chat page over the solid pieces.
class WeChatWorld : public kelvora::test::PageWorld {
public:
    WeChatWorld() : PageWorld(solidPieces()) {}

    using PageWorld::context;
    screen::PageContext context(screen::DeviceModel device = screen::DeviceModel::IPhone6, int scroll = 0)
    {
        return PageWorld::context(kWeChatChatPage, device, scroll);
    }
    // A user with a solid avatar.
    void addUser(const QString& name, QRgb avatar)
    {
        lists.users.push_back({pngOf(solid(40, 40, avatar)), name});
    }
    void addItem(int kind, int sender, const QString& text, const QString& extra = QStringLiteral("Null"),
                 int received = 0, const QByteArray& picture = {})
    {
        lists.items.push_back(chatItem(kind, sender, text, extra, received, picture));
    }

    WeChatLists& lists = data.get<WeChatLists>(kWeChatData);
};

// A page layer of the context's size, cleared to white as the pipeline clears it.
inline QImage whiteLayer(const screen::PageContext& context)
{
    QImage layer(context.layers.page, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::white);
    return layer;
}

// The WeChat page on `device` over the program's installed data (fonts, page.rdb), set up as
// choosing it in the program does; null with the reason in `error` when the data cannot load.
inline std::unique_ptr<screen::Workspace> installedWeChatPage(int device, QString& error)
{
    auto workspace = kelvora::test::installedWorkspace(5, error);
    if (!workspace)
        return nullptr;
    core::ScriptedPrompter prompter;
    kelvora::test::choosePage(*workspace, 1, device, prompter);
    return workspace;
}

// A workspace on page type 1 of the largest device, over the solid pieces and 99 solid
// avatars, its layers made, not set up.
inline std::unique_ptr<screen::Workspace> makeWorkspace()
{
    auto workspace = kelvora::test::pageWorkspace(solidArchive(kelvora::test::solidAvatars()));
    kelvora::test::placePage(*workspace, 1);
    return workspace;
}

} // namespace kelvora::pages::test
