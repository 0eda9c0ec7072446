// Shared by the QQ red-packet page tests: the page world for pages 24 and 25 (drawn by the
// pipeline, which moves them by the scroll), and a workspace over solid avatars for the
// set-ups and handlers.
#pragma once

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

// The page world over the chat's solid pieces, with the two pages' lists at hand.
class RedPacketWorld : public kelvora::test::PageWorld {
public:
    RedPacketWorld() : PageWorld(solidPieces()) {}

    CurvedDetailLists& claims = data.get<CurvedDetailLists>(kCurvedDetailData);
    RankingRecordsLists& records = data.get<RankingRecordsLists>(kRankingRecordsData);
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
