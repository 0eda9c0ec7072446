// The Alipay-style chat's title bar: the orange light bar with "朋友" and the unread count
// beside the back arrow, the other side's name as the title and the contact button.
#pragma once

#include "core/form.h"
#include "screen/title_bar_canvas.h"

#include <QString>

namespace kelvora::pages {

void drawAlipayTitleBar(screen::title_bar::Canvas& canvas);

// "朋友", with the unread count in brackets when it is above 0.
QString alipayFriendsTitle(const core::Form& form);

} // namespace kelvora::pages
