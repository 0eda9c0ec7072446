// Shared by the card wall and wallet tests: a workspace over solid pieces of the sizes our
// own pieces have, the carried fonts, and the page chosen on a device model as the program
// chooses it.
#pragma once

#include "core/clock.h"
#include "core/prompter.h"
#include "pages/page_list.h"
#include "resources/resource_archive.h"
#include "screen/compose.h"
#include "screen/page_switch.h"
#include "screen/workspace.h"
#include "support/pictures.h"
#include "unit/draw/text_fixture.h"

#include <memory>

namespace kelvora::pages::test {

using kelvora::test::looksLike;
using kelvora::test::pngOf;
using kelvora::test::solid;

inline constexpr QRgb kBottomPicture = 0xFF203040;
inline constexpr QRgb kCardIcon = 0xFF406020;

inline QByteArray walletArchive()
{
    resources::ArchiveWriter writer;
    const std::pair<const char16_t*, QImage> pieces[] = {
        {u"9\\shadow.png", solid(45, 5, 0x40000000)},
        {u"9\\+.png", solid(44, 44, 0xFF10A0E0)},
        {u"9\\icon_1.png", solid(60, 60, kCardIcon)},
        {u"9\\icon_2.png", solid(60, 60, kCardIcon)},
        {u"9\\icon_3.png", solid(60, 60, kCardIcon)},
        {u"9\\icon_4.png", solid(60, 60, kCardIcon)},
        {u"9\\低页.png", solid(250, 36, kBottomPicture)},
        {u"26\\bottom.png", solid(220, 36, kBottomPicture)},
        {u"23\\bank_ico_1.png", solid(64, 64, kCardIcon)},
        {u"26\\5.png", solid(460, 37, 0xFF888888)},
    };
    for (const auto& [name, picture] : pieces)
        writer.add(QString::fromUtf16(name), pngOf(picture));
    for (int n = 1; n <= 99; ++n)
        writer.add(QStringLiteral("头像\\face (%1).jpg").arg(n), pngOf(solid(40, 40, qRgb(2 * n, 90, 200))));
    return writer.toBytes();
}

// A workspace with page `pageType` chosen on `device` (0..2).
inline std::unique_ptr<screen::Workspace> walletWorkspace(int pageType, int device,
                                                          core::ScriptedPrompter& prompter)
{
    auto workspace = std::make_unique<screen::Workspace>(
        pageCatalogue(), std::make_unique<core::FixedClock>(kelvora::test::fixedNow()), 3);
    workspace->loadPageArchive(walletArchive());
    workspace->fonts() = draw::test::carriedFonts();
    workspace->settings.write(QStringLiteral("配置"), QStringLiteral("机型大小"), QString::number(device));
    screen::switchPage(*workspace, pageType, prompter);
    return workspace;
}

// The page layer composed again.
inline const QImage& composedPage(screen::Workspace& workspace)
{
    screen::compose(workspace, screen::ComposeMode::All);
    return workspace.layers.page;
}

inline QRgb opaque(std::uint32_t rgb)
{
    return 0xFF000000u | rgb;
}

} // namespace kelvora::pages::test
