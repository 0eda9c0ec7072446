// Shared by the red-packet and call-screen page tests: page contexts over an archive of solid
// pieces of known sizes and colours, and a workspace for the editor handlers.
#pragma once

#include "core/clock.h"
#include "core/form.h"
#include "core/random.h"
#include "core/status_bar_settings.h"
#include "draw/graphics.h"
#include "pages/page_list.h"
#include "resources/picture_cache.h"
#include "resources/resource_archive.h"
#include "screen/page_context.h"
#include "screen/page_module.h"
#include "screen/workspace.h"
#include "support/pictures.h"
#include "unit/draw/text_fixture.h"

#include <QImage>
#include <memory>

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

inline std::vector<std::pair<QString, QImage>> packetPieces()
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
    resources::ArchiveWriter writer;
    for (const auto& [name, picture] : packetPieces())
        writer.add(name, pngOf(picture));
    if (withAvatars) {
        for (int n = 1; n <= 99; ++n)
            writer.add(QStringLiteral("头像\\face (%1).jpg").arg(n),
                       pngOf(solid(40, 40, qRgb(2 * n, 90, 200))));
    }
    return writer.toBytes();
}

// A page context of `module` over the solid pieces and the carried fonts.
class PacketWorld {
public:
    PacketWorld() : cache_(archive_) { archive_.loadFromMemory(packetArchive()); }

    screen::PageContext context(const screen::PageModule& module,
                                screen::DeviceModel device = screen::DeviceModel::IPhone6, int scroll = 0)
    {
        const screen::LayerSizes layers =
            screen::layerSizes(module.barsHeight, module.inputBar.height, device);
        screen::PageContext context{module.pageType,
                                    &module,
                                    device,
                                    layers,
                                    form,
                                    data,
                                    statusBar,
                                    archive_,
                                    cache_,
                                    draw::test::carriedFonts(),
                                    random};
        context.scroll = scroll;
        context.backdrop = backdrop.page.isNull() ? nullptr : &backdrop;
        return context;
    }

    // The page layer drawn by `module`'s renderer; its content height in `height`.
    QImage render(const screen::PageModule& module, screen::DeviceModel device = screen::DeviceModel::IPhone6,
                  int scroll = 0, int* height = nullptr)
    {
        const screen::PageContext page = context(module, device, scroll);
        QImage layer(page.layers.page, QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::white);
        draw::Graphics graphics(layer);
        const int content = module.renderer(graphics, page);
        if (height)
            *height = content;
        return layer;
    }

    core::Form form;
    screen::PageDataStore data;
    core::StatusBarSettings statusBar;
    core::Random random{7};
    screen::Backdrop backdrop; // the page's backdrop, when a test gives one

private:
    resources::ResourceArchive archive_;
    resources::PictureCache cache_;
};

// A workspace over the solid pieces and 99 solid avatars with the carried fonts, on no page
// yet: a test chooses its page with screen::switchPage.
inline std::unique_ptr<screen::Workspace> makePacketWorkspace()
{
    auto workspace = std::make_unique<screen::Workspace>(pageCatalogue(),
                                                         std::make_unique<core::FixedClock>(fixedNow()), 3);
    workspace->loadPageArchive(packetArchive(true));
    workspace->fonts() = draw::test::carriedFonts();
    return workspace;
}

inline const std::vector<screen::DeviceModel> kAllDevices{
    screen::DeviceModel::IPhone4, screen::DeviceModel::IPhone5, screen::DeviceModel::IPhone6};

} // namespace kelvora::pages::test
