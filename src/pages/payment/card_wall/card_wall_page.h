// The card wall (page type 9): coloured cards, two dashed entries, the bottom picture.
#pragma once

#include "draw/graphics.h"
#include "screen/device.h"
#include "screen/page_context.h"

namespace kelvora::pages {

// Heights and font sizes that change with the device model.
struct CardWallSizes {
    int cardHeight = 110;
    int nameFont = 30;
    int amountFont = 32;
    int entryHeight = 112;
    int entryFont = 30;
};
CardWallSizes cardWallSizes(screen::DeviceModel device);

// The amount as a card shows it: with a unit, the money form, a blank and the unit; without
// one, the text as typed.
QString cardAmountText(const QString& amount, const QString& unit);

int renderCardWallPage(draw::Graphics& graphics, const screen::PageContext& context);

} // namespace kelvora::pages
