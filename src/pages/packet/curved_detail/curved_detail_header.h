// The red header of the QQ red-packet detail: its lower edge curves up by less the further the
// page is scrolled, its gold texts fade with the curve, and the sender's avatar and line fade
// as they near the title bar.
#pragma once

#include "draw/graphics.h"
#include "resources/decoded_pictures.h"
#include "screen/page_context.h"

namespace kelvora::pages::curved_detail {

// The height the header's curve is pulled to in the middle at scroll position `scroll`: 355
// unscrolled, 425 (a straight edge) from a scroll of 90 on.
int curveControlY(int scroll);
// The gold texts' alpha for that curve: 255 at 355, falling towards 80, 0 once the edge is straight.
int headerTextAlpha(int curveY);
// The avatar's and sender line's alpha when the avatar's top is `onScreen` pixels below the
// top of the page layer: opaque down to 190, fading to 10, transparent above.
int senderAlpha(int onScreen);

// Steps in page coordinates (the caller has moved the graphics by the scroll): the red band
// with its curve, the greeting, the total between "共" and "元", the avatar (decoded through
// `pictures`) and "<sender>的红包".
void drawHeader(draw::Graphics& graphics, const screen::PageContext& context,
                resources::DecodedPictures& pictures);

} // namespace kelvora::pages::curved_detail
