// The QQ-style chat's title bar (also shrunk and blurred behind its red-packet view): the
// chat's title, an optional line above it and the unread count, over the stored bar picture.
#pragma once

#include "screen/title_bar_canvas.h"

namespace kelvora::pages {

void drawQqTitleBar(screen::title_bar::Canvas& canvas);

} // namespace kelvora::pages
