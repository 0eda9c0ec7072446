// The QQ-style chat's title bar (also shrunk and blurred behind its red-packet view): the
// chat's title, an optional line above it and the unread count, over the stored bar picture.
#pragma once

#include "core/form.h"
#include "draw/graphics.h"
#include "screen/page_context.h"
#include "screen/title_bar_canvas.h"

#include <QImage>
#include <QString>

namespace kelvora::pages {

void drawQqTitleBar(screen::title_bar::Canvas& canvas);

// The unread count in brackets, "(99+)" from 99; empty for 0.
QString qqUnreadCount(const core::Form& form);

// The shrink factor of the bar behind the red-packet view; stretched back over the bars
// layer, it blurs.
inline constexpr float kPacketViewBarScale = 0.12f;

// The red-packet view's bar on the bars layer: stretched 8 px past the layer, so its soft
// edge falls outside, and darkened (black of alpha 150).
void placePacketViewTitleBar(draw::Graphics& graphics, const screen::PageContext& context,
                             const QImage& title);

} // namespace kelvora::pages
