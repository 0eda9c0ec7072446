// The WeChat-style chat page: background, then the transcript, scrolled.
#include "pages/chat/wechat/wechat_page.h"

#include "pages/chat/wechat/wechat_background.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_items.h"
#include "pages/chat/wechat/wechat_layout.h"
#include "pages/chat/wechat/wechat_lists.h"

#include <optional>

namespace kelvora::pages {

namespace {

// How far past an item's placement its drawing may reach (anti-aliased edges, the notice's
// shade above its text): items this close to the visible band are still drawn.
constexpr float kDrawSlack = 8;

const draw::EmojiSets& noEmoji()
{
    static const draw::EmojiSets empty;
    return empty;
}

} // namespace

int renderWeChatPage(draw::Graphics& graphics, const screen::PageContext& context)
{
    const int width = context.layers.page.width();
    const int height = context.layers.page.height();
    const core::Form& form = context.form;

    // The background stays put; only the transcript scrolls.
    // Contexts made without a workspace bring no caches: this compose keeps its own.
    std::optional<screen::RenderCaches> ownCaches;
    if (!context.caches)
        ownCaches.emplace();
    screen::RenderCaches& caches = context.caches ? *context.caches : *ownCaches;

    wechat::drawBackground(graphics, form, caches, width, height);
    graphics.translate(0, -context.scroll);
    graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);

    const QString header = form.text(wechat::kHeader);
    const wechat::PageFonts fonts(context.fonts);
    wechat::PageLayout layout({width, form.checked(wechat::kGroupChat), header}, fonts, caches);
    wechat::BubblePieces bubbles(context.archive, caches.stretchPieces);
    const wechat::ItemTools tools{context, fonts,  context.emoji ? *context.emoji : noEmoji(),
                                  bubbles, caches, header};

    const float visibleTop = static_cast<float>(context.scroll) - kDrawSlack;
    const float visibleBottom = static_cast<float>(context.scroll + height) + kDrawSlack;
    for (const ChatItem& item : weChatLists(context).items) {
        const wechat::ItemPlacement placement = layout.place(item);
        if (placement.bottom < visibleTop || placement.top > visibleBottom)
            continue;
        wechat::drawItem(graphics, tools, item, placement);
    }
    return draw::truncatePixel(layout.runningY());
}

} // namespace kelvora::pages
