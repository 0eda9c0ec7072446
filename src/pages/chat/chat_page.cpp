// What the chat pages' renderers share.
#include "pages/chat/chat_page.h"

#include "draw/canvas_pictures.h"
#include "draw/rect.h"

namespace kelvora::pages {

// The emoji sets of the context when it has them, else a shared empty set.
const draw::EmojiSets& chatEmoji(const screen::PageContext& context)
{
    // A function-local static, so the reference returned for a context without emoji stays valid
    // after the call.
    static const draw::EmojiSets none;
    return context.emoji ? *context.emoji : none;
}

void drawPictureAt(draw::Graphics& graphics, const QImage& picture, float x, float y)
{
    // Zero width and height: the picture keeps its own size.
    draw::drawImageAt(graphics, picture, draw::makeRect(draw::truncatePixel(x), draw::truncatePixel(y), 0, 0),
                      false);
}

} // namespace kelvora::pages
