// Shared by the QQ red-packet page tests: a page context of pages 24 and 25 over the carried
// fonts and an empty archive, rendered as the pipeline renders them (moved by the scroll), and
// a workspace over solid avatars for the set-ups and handlers.
#pragma once

#include "draw/graphics.h"
#include "pages/packet/curved_detail/curved_detail_lists.h"
#include "pages/packet/curved_detail/curved_detail_module.h"
#include "pages/packet/ranking_records/ranking_records_lists.h"
#include "pages/packet/ranking_records/ranking_records_module.h"
#include "unit/pages/wechat_fixture.h"

namespace kelvora::pages::test {

// Avatars the tests give: no text or shade of the pages has these colours.
inline constexpr QRgb kAvatarBlue = 0xFF2050E0;
inline constexpr QRgb kAvatarGreen = 0xFF20C040;

inline QByteArray solidAvatar(QRgb colour)
{
    return pngOf(solid(80, 80, colour));
}

class RedPacketWorld {
public:
    RedPacketWorld() : cache_(archive_) { archive_.loadFromMemory(solidArchive()); }

    // The page layer of `module` drawn at `scroll`; its content height into `height`.
    QImage render(const screen::PageModule& module, screen::DeviceModel device = screen::DeviceModel::IPhone6,
                  int scroll = 0, int* height = nullptr)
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
        QImage layer = whiteLayer(context);
        draw::Graphics graphics(layer);
        graphics.translate(0, -scroll);
        const int content = module.renderer(graphics, context);
        if (height)
            *height = content;
        return layer;
    }

    core::Form form;
    screen::PageDataStore data;
    CurvedDetailLists& claims = data.get<CurvedDetailLists>(kCurvedDetailData);
    RankingRecordsLists& records = data.get<RankingRecordsLists>(kRankingRecordsData);
    core::StatusBarSettings statusBar;
    core::Random random{7};

private:
    resources::ResourceArchive archive_;
    resources::PictureCache cache_;
};

// The largest distance of one channel between the pixel and `colour`.
inline int channelDistance(const QImage& image, int x, int y, QRgb colour)
{
    const QRgb pixel = image.pixel(x, y);
    return std::max({std::abs(qRed(pixel) - qRed(colour)), std::abs(qGreen(pixel) - qGreen(colour)),
                     std::abs(qBlue(pixel) - qBlue(colour))});
}

// Whether any pixel of the rectangle is farther than `tolerance` from `colour`.
inline bool anyPixelDiffers(const QImage& image, const QRect& rect, QRgb colour, int tolerance = 3)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (channelDistance(image, x, y, colour) > tolerance)
                return true;
    return false;
}

} // namespace kelvora::pages::test
