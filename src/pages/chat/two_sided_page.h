// What the two-sided chat pages' renderers draw with, besides their own fonts.
#pragma once

#include "draw/emoji_markup.h"
#include "pages/chat/two_sided_chat.h"
#include "screen/page_context.h"
#include "screen/render_caches.h"

#include <QImage>
#include <QString>

namespace kelvora::pages {

struct TwoSidedDrawing {
    // The context with its emoji pictures (none when it has none), the compose's caches, and
    // the family's two avatars decoded through them.
    TwoSidedDrawing(const screen::PageContext& context, screen::RenderCaches& caches,
                    const TwoSidedChatTraits& chat);

    const screen::PageContext& context;
    const draw::EmojiSets& emoji;
    screen::RenderCaches& caches;
    QImage ownAvatar;
    QImage otherAvatar;

    // A piece of the page archive.
    QImage piece(const QString& name) const { return context.pictures.picture(name); }
};

} // namespace kelvora::pages
