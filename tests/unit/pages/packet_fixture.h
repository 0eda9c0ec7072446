// Shared by the red-packet and call-screen page tests: the page world over solid pieces of
// known sizes and colours, and a workspace for the editor handlers.
#pragma once

#include "pages/page_list.h"
#include "support/page_world.h"
#include "unit/draw/text_fixture.h"

namespace kelvora::pages::test {

using kelvora::test::boundsOf;
using kelvora::test::fixedNow;
using kelvora::test::looksLike;
using kelvora::test::pngOf;
using kelvora::test::solid;

// Colours of the solid pieces: none is a colour the pages draw themselves.
inline constexpr QRgb kTriangle = 0xFF10A0A0;
inline constexpr QRgb kCommandBadge = 0xFF2020C0;
inline constexpr QRgb kGroupBadge = 0xFF20C020;
inline constexpr QRgb kGroupingBadge = 0xFFC0C020;
inline constexpr QRgb kEmptyPicture = 0xFF602080;
inline constexpr QRgb kPrompt = 0xFF806040;
inline constexpr QRgb kWaiting = 0xFF208060;
inline constexpr QRgb kMine = 0xFF4070F0;
inline constexpr QRgb kHeartOn = 0xFFF04080;
inline constexpr QRgb kHeartOff = 0xFF50F0F0;
inline constexpr QRgb kBrokenOn = 0xFF7030F0;
inline constexpr QRgb kBrokenOff = 0xFF30F070;
inline constexpr QRgb kBestLuck = 0xFFB0F030;
inline constexpr QRgb kStamp = 0xFF3050A0;
inline constexpr QRgb kGlyph = 0xFF0000A0;
inline constexpr QRgb kRemind = 0xFF00A000;
inline constexpr QRgb kMessage = 0xFF00A0A0;

inline kelvora::test::Pieces packetPieces()
{
    return {
        {QStringLiteral("19_20\\19_选项三角形.png"), solid(32, 16, kTriangle)},
        {QStringLiteral("19_20\\20_选项三角形.png"), solid(40, 20, kTriangle)},
        {QStringLiteral("19_20\\令.png"), solid(34, 32, kCommandBadge)},
        {QStringLiteral("19_20\\拼_白.png"), solid(34, 32, kGroupBadge)},
        {QStringLiteral("19_20\\拼.png"), solid(58, 32, kGroupingBadge)},
        {QStringLiteral("19_20\\暂无记录.png"), solid(160, 150, kEmptyPicture)},
        {QStringLiteral("19_20\\Pormpt1.png"), solid(320, 40, kPrompt)},
        {QStringLiteral("19_20\\Pormpt_20_1.png"), solid(560, 40, kPrompt)},
        {QStringLiteral("19_20\\等待好友领取.png"), solid(300, 150, kWaiting)},
        {QStringLiteral("19_20\\我.png"), solid(52, 52, kMine)},
        {QStringLiteral("19_20\\mjn.png"), solid(40, 36, kHeartOn)},
        {QStringLiteral("19_20\\mjo.png"), solid(40, 36, kHeartOff)},
        {QStringLiteral("19_20\\mjt.png"), solid(40, 36, kBrokenOn)},
        {QStringLiteral("19_20\\mju.png"), solid(40, 36, kBrokenOff)},
        {QStringLiteral("19_20\\运气王.png"), solid(108, 30, kBestLuck)},
        {QStringLiteral("19_20\\已领完.png"), solid(128, 128, kStamp)},
        {QStringLiteral("22\\Answer_Copy.png"), solid(64, 64, kGlyph)},
        {QStringLiteral("22\\Answer.png"), solid(64, 64, kGlyph)},
        {QStringLiteral("22\\Decline.png"), solid(64, 64, kGlyph)},
        {QStringLiteral("22\\Remind.png"), solid(44, 44, kRemind)},
        {QStringLiteral("22\\message.png"), solid(44, 40, kMessage)},
        {QStringLiteral("22\\systemBack.jpg"), solid(75, 133, qRgb(40, 120, 200))},
    };
}

inline QByteArray packetArchive(bool withAvatars = false)
{
    kelvora::test::Pieces pieces = packetPieces();
    if (withAvatars) {
        for (auto& avatar : kelvora::test::solidAvatars())
            pieces.push_back(std::move(avatar));
    }
    return kelvora::test::archiveOf(pieces);
}

// The page world over the solid pieces.
class PacketWorld : public kelvora::test::PageWorld {
public:
    PacketWorld() : PageWorld(packetPieces()) {}
};

// A workspace over the solid pieces and 99 solid avatars with the carried fonts, on no page
// yet: a test chooses its page with screen::switchPage.
inline std::unique_ptr<screen::Workspace> makePacketWorkspace()
{
    return kelvora::test::pageWorkspace(packetArchive(true));
}

using kelvora::test::kAllDevices;

} // namespace kelvora::pages::test
