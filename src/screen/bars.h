// The bars of a composed screen: the title bar picture, the status bar over it and the chat
// input bar. The composition pipeline calls these; each reads only the page context.
#pragma once

#include "draw/graphics.h"
#include "screen/page_context.h"

#include <QImage>

namespace kelvora::screen {

enum class StatusBarVariant { White, Black };

// Draws the status bar at the top of the bars layer in the style the settings choose
// (iOS 10 or iOS 11), text in the variant's colour.
void drawStatusBar(draw::Graphics& graphics, const PageContext& context, StatusBarVariant variant);

// The title bar picture of the current page's module and device model, the size of its base
// picture. `wallpaperTop` is the top piece of the prepared wallpaper (the incoming-call
// screen's base picture); null elsewhere. A missing base picture gives a null image.
QImage buildTitleBar(const PageContext& context, const QImage& wallpaperTop = QImage());

// The chat input bars a page module can name: WeChat-style, QQ-style, the QQ bar blurred
// behind the red-packet view, and Alipay-style.
void drawWeChatInputBar(draw::Graphics& graphics, const PageContext& context);
void drawQqInputBar(draw::Graphics& graphics, const PageContext& context);
void drawBlurredQqInputBar(draw::Graphics& graphics, const PageContext& context);
void drawAlipayInputBar(draw::Graphics& graphics, const PageContext& context);

} // namespace kelvora::screen
