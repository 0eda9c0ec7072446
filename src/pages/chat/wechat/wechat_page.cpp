// The WeChat-style chat page: background, then the transcript, scrolled.
#include "pages/chat/wechat/wechat_page.h"

#include "pages/chat/chat_page.h"
#include "pages/chat/wechat/wechat_background.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_items.h"
#include "pages/chat/wechat/wechat_layout.h"
#include "pages/chat/wechat/wechat_lists.h"

namespace kelvora::pages {

// Returns the transcript's total height: the running position after the last placed item,
// truncated to whole pixels.
int renderWeChatPage(draw::Graphics& graphics, const screen::PageContext& context)
{
    const int width = context.layers.page.width();
    const int height = context.layers.page.height();
    const core::Form& form = context.form;

    // The background stays put; only the transcript scrolls.
    const screen::ComposeCaches composeCaches(context.caches);
    screen::RenderCaches& caches = composeCaches.get();

    wechat::drawBackground(graphics, form, caches, width, height);
    // The translation comes after the background is drawn, so a positive scroll moves only the
    // transcript up.
    graphics.translate(0, -context.scroll);
    graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);

    const QString header = form.text(wechat::kHeader);
    // The fonts, the layout and the bubble pieces are built anew on each render, so bubble pieces
    // are looked up at most once per render.
    const wechat::PageFonts fonts(context.fonts);
    wechat::PageLayout layout({width, form.checked(wechat::kGroupChat), header}, fonts, caches);
    wechat::BubblePieces bubbles(context.archive, caches.stretchPieces);
    const wechat::ItemTools tools{context, fonts, chatEmoji(context), bubbles, caches, header};

    // Each item the helper passes comes with its placement from `layout`, and the lambda draws it
    // with the shared tools.
    drawShownChatItems(context, weChatLists(context).items, layout,
                       [&](const ChatItem& item, const wechat::ItemPlacement& placement) {
                           wechat::drawItem(graphics, tools, item, placement);
                       });
    return draw::truncatePixel(layout.runningY());
}

} // namespace kelvora::pages
