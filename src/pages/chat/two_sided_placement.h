// Where an item of a two-sided transcript goes, as both pages' layouts work it out from the
// items alone. Coordinates are page-layer pixels before the scroll.
#pragma once

#include "draw/rect.h"

#include <QRect>
#include <QString>

namespace kelvora::pages {

struct TwoSidedPlacement {
    float top = 0;    // the running position when the item starts
    float bottom = 0; // the lowest coordinate it draws at
    bool own = false; // "me"'s item: on the right
    draw::RectF avatar;
    draw::RectF box;   // notice shade or card, time line, bubble, card or picture frame
    draw::RectF text;  // notice, message, voice label or poke text
    draw::RectF icon;  // the packet notice's icon, the voice mark or icon, the picture's photo
    QRect photoSource; // the part of the photo shown in `icon` (cropped when its shape is extreme)
    QString shownText;
};

} // namespace kelvora::pages
