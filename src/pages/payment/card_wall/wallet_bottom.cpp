// The wallet screens' bottom picture.
#include "pages/payment/card_wall/wallet_bottom.h"

#include "draw/canvas_pictures.h"

namespace kelvora::pages {

// Example, with layer 1280 and picture 100. If content ends at 900, y is 920 < 1280, so the top is
// 1280 − 100 − 30 = 1150 and the end is 920, below the layer height, so there is no scroll. If
// content ends at 1300, y is 1320, the end is 1320 + 100 + 74 = 1494 and the top is 1494 − 100 −
// 31 = 1363.
BottomPlacement placeBottomPicture(int contentBottom, int layerHeight, int pictureHeight)
{
    const int y = contentBottom + 20;
    if (y < layerHeight)
        return {layerHeight - pictureHeight - 30, y};
    const int end = y + pictureHeight + 74;
    return {end - pictureHeight - 31, end};
}

int drawBottomPicture(draw::Graphics& graphics, const QImage& picture, int contentBottom, int layerWidth,
                      int layerHeight)
{
    // A null picture counts as zero height, so the placement still yields a page height.
    const int pictureHeight = picture.isNull() ? 0 : picture.height();
    const BottomPlacement placement = placeBottomPicture(contentBottom, layerHeight, pictureHeight);
    draw::drawImageAt(graphics, picture, draw::makeRect(0, placement.pictureTop, layerWidth, pictureHeight),
                      true);
    return placement.contentEnd;
}

} // namespace kelvora::pages
