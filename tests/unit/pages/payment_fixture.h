// Shared by the bill list and transfer receipt tests: page contexts over an archive of solid
// pieces of our pieces' sizes, and a workspace for the editor handlers.
#pragma once

#include "core/clock.h"
#include "core/form.h"
#include "core/random.h"
#include "core/status_bar_settings.h"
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

// Colours of the solid pieces: none of them is a colour the pages draw text or lines in.
inline constexpr QRgb kFilterColour = 0xFF3060C0;
inline constexpr QRgb kReceiptTickColour = 0xFF20A040;
inline constexpr QRgb kSuccessTickColour = 0xFF40C020;
inline QRgb badgeColour(int level)
{
    return qRgb(200, 40 * level, 20);
}

inline QByteArray paymentArchive()
{
    resources::ArchiveWriter writer;
    writer.add(QStringLiteral("zfb\\15_账单子菜单.png"), pngOf(solid(130, 70, kFilterColour)));
    for (int level = 1; level <= 4; ++level)
        writer.add(QStringLiteral("支付宝会员\\%1.png").arg(level), pngOf(solid(28, 28, badgeColour(level))));
    writer.add(QStringLiteral("2\\OK.png"), pngOf(solid(160, 160, kReceiptTickColour)));
    writer.add(QStringLiteral("28\\static_ok.png"), pngOf(solid(90, 90, kSuccessTickColour)));
    for (int n = 1; n <= 99; ++n)
        writer.add(QStringLiteral("头像\\face (%1).jpg").arg(n), pngOf(solid(40, 40, qRgb(2 * n, 90, 200))));
    return writer.toBytes();
}

// A page context of `module` over the solid pieces and the carried fonts.
class PaymentWorld {
public:
    PaymentWorld() : cache_(archive_) { archive_.loadFromMemory(paymentArchive()); }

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
        return context;
    }

    core::Form form;
    screen::PageDataStore data;
    core::StatusBarSettings statusBar;
    core::Random random{7};

private:
    resources::ResourceArchive archive_;
    resources::PictureCache cache_;
};

// A page layer of the context's size, cleared to white as the pipeline clears it.
inline QImage whitePageLayer(const screen::PageContext& context)
{
    QImage layer(context.layers.page, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::white);
    return layer;
}

// A workspace on `pageType` of the largest device over the solid pieces and avatars, with the
// carried fonts, its layers made.
inline std::unique_ptr<screen::Workspace> paymentWorkspace(int pageType)
{
    auto workspace = std::make_unique<screen::Workspace>(pageCatalogue(),
                                                         std::make_unique<core::FixedClock>(fixedNow()), 3);
    workspace->loadPageArchive(paymentArchive());
    workspace->fonts() = draw::test::carriedFonts();
    workspace->pageType = pageType;
    workspace->device = screen::DeviceModel::IPhone6;
    workspace->designSize = screen::designSize(workspace->device);
    screen::resizeLayers(*workspace);
    return workspace;
}

} // namespace kelvora::pages::test
