// What the chat pages' renderers do alike: the emoji pictures they draw with, and drawing only
// the transcript's items that show in the layer.
#pragma once

#include "draw/emoji_markup.h"
#include "draw/graphics.h"
#include "pages/chat/chat_records.h"
#include "screen/page_context.h"

#include <QImage>
#include <vector>

namespace kelvora::pages {

// How far past an item's placement its drawing may reach (anti-aliased edges, a notice's
// shade above its text): items this close to the shown band are still drawn.
inline constexpr float kChatDrawSlack = 8;

// The emoji picture sets of the context, or none for a context made without them.
const draw::EmojiSets& chatEmoji(const screen::PageContext& context);

// `picture` at its own size, its top left corner at (x, y) cut to whole pixels.
void drawPictureAt(draw::Graphics& graphics, const QImage& picture, float x, float y);

// Places every item of `items` with `layout`, one after the other, and calls
// drawItem(item, placement) for those in the band the page layer shows at the context's
// scroll position. The caller has moved the drawing up by the scroll.
template <typename Layout, typename DrawItem>
void drawShownChatItems(const screen::PageContext& context, const std::vector<ChatItem>& items,
                        Layout& layout, DrawItem drawItem)
{
    const float visibleTop = static_cast<float>(context.scroll) - kChatDrawSlack;
    const float visibleBottom =
        static_cast<float>(context.scroll + context.layers.page.height()) + kChatDrawSlack;
    for (const ChatItem& item : items) {
        const auto placement = layout.place(item);
        if (placement.bottom < visibleTop || placement.top > visibleBottom)
            continue;
        drawItem(item, placement);
    }
}

} // namespace kelvora::pages
