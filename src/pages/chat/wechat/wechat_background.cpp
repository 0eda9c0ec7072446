// Drawing the WeChat-style page's background.
#include "pages/chat/wechat/wechat_background.h"

#include "pages/chat/chat_background.h"
#include "pages/chat/chat_records.h"

namespace kelvora::pages::wechat {

void drawBackground(draw::Graphics& graphics, const core::Form& form, screen::RenderCaches& caches, int width,
                    int height)
{
    // The shared chat background code does the choosing; this page only passes its family, which
    // names its radio buttons and its default grey.
    drawChatBackground(graphics, form, caches, kBackgroundFamily, width, height);
}

} // namespace kelvora::pages::wechat
