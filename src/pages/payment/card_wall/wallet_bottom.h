// The picture that closes the wallet screens (card wall, bank-card wallets): 30 px above the
// layer's bottom when the content ends above it, otherwise after the content with the page
// scrolling past it.
#pragma once

#include "draw/graphics.h"

#include <QImage>

namespace kelvora::pages {

struct BottomPlacement {
    int pictureTop = 0; // where the picture's top edge goes
    int contentEnd = 0; // the page's height, picture included (the scroll range is it − H)
};

// `contentBottom` is where the last box ends; the picture starts its count 20 px below it.
BottomPlacement placeBottomPicture(int contentBottom, int layerHeight, int pictureHeight);

// Draws `picture` centred across `layerWidth` as placeBottomPicture places it and returns the
// page's height.
int drawBottomPicture(draw::Graphics& graphics, const QImage& picture, int contentBottom, int layerWidth,
                      int layerHeight);

} // namespace kelvora::pages
