// The WeChat-style chat's input bar.
#include "pages/chat/wechat/wechat_input_bar.h"

#include "draw/nine_slice.h"

namespace kelvora::pages {

namespace {

// The bar's height, which its picture is laid out for.
constexpr int kBarHeight = 100;

} // namespace

void drawWeChatInputBar(draw::Graphics& graphics, const screen::PageContext& context)
{
    const QImage editBox = context.pictures.picture(QStringLiteral("1\\editbox.png"));
    draw::drawNineSlice(graphics, editBox, draw::makeRect(0, 0, context.layers.input.width(), kBarHeight),
                        draw::makeRect(95, 0, 10, 100), 255, false);
}

} // namespace kelvora::pages
