// The WeChat-style chat's title bar: the chat's title, "微信" with the unread count, and the
// single- or group-chat icon, over the stored bar picture.
#pragma once

#include "core/form.h"
#include "screen/title_bar_canvas.h"

#include <QString>

namespace kelvora::pages {

void drawWeChatTitleBar(screen::title_bar::Canvas& canvas);

// "微信" and the unread count of the count box in brackets; nothing for 0 or less, "(999+)"
// for exactly 999, the text as typed otherwise.
QString weChatUnreadTitle(const core::Form& form);

} // namespace kelvora::pages
