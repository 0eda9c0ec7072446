// Shared by the card wall and wallet tests: a workspace over solid pieces of the sizes our
// own pieces have, the carried fonts, and the page chosen on a device model as the program
// chooses it.
#pragma once

#include "pages/page_list.h"
#include "screen/compose.h"
#include "screen/page_switch.h"
#include "support/page_world.h"
#include "unit/draw/text_fixture.h"

namespace kelvora::pages::test {

using kelvora::test::looksLike;
using kelvora::test::pngOf;
using kelvora::test::solid;

inline constexpr QRgb kBottomPicture = 0xFF203040;
inline constexpr QRgb kCardIcon = 0xFF406020;

inline kelvora::test::Pieces walletPieces()
{
    kelvora::test::Pieces pieces{
        {QStringLiteral("9\\shadow.png"), solid(45, 5, 0x40000000)},
        {QStringLiteral("9\\+.png"), solid(44, 44, 0xFF10A0E0)},
        {QStringLiteral("9\\icon_1.png"), solid(60, 60, kCardIcon)},
        {QStringLiteral("9\\icon_2.png"), solid(60, 60, kCardIcon)},
        {QStringLiteral("9\\icon_3.png"), solid(60, 60, kCardIcon)},
        {QStringLiteral("9\\icon_4.png"), solid(60, 60, kCardIcon)},
        {QStringLiteral("9\\低页.png"), solid(250, 36, kBottomPicture)},
        {QStringLiteral("26\\bottom.png"), solid(220, 36, kBottomPicture)},
        {QStringLiteral("23\\bank_ico_1.png"), solid(64, 64, kCardIcon)},
        {QStringLiteral("26\\5.png"), solid(460, 37, 0xFF888888)},
    };
    for (auto& avatar : kelvora::test::solidAvatars())
        pieces.push_back(std::move(avatar));
    return pieces;
}

// A workspace with page `pageType` chosen on `device` (0..2).
inline std::unique_ptr<screen::Workspace> walletWorkspace(int pageType, int device,
                                                          core::ScriptedPrompter& prompter)
{
    auto workspace = kelvora::test::pageWorkspace(kelvora::test::archiveOf(walletPieces()));
    kelvora::test::choosePage(*workspace, pageType, device, prompter);
    return workspace;
}

using kelvora::test::composedPage;

inline QRgb opaque(std::uint32_t rgb)
{
    return 0xFF000000u | rgb;
}

} // namespace kelvora::pages::test
