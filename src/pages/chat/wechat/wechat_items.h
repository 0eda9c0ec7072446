// Drawing one placed item of the WeChat-style transcript: notices, bubbles, voice messages,
// cards and pictures, each with the archive pieces the page names.
#pragma once

#include "draw/emoji_markup.h"
#include "draw/graphics.h"
#include "draw/nine_slice.h"
#include "pages/chat/chat_records.h"
#include "pages/chat/wechat/wechat_layout.h"
#include "screen/page_context.h"
#include "screen/render_caches.h"

#include <optional>

namespace kelvora::pages::wechat {

// The two stretchable bubble pieces, prepared (markers read) once through the workspace's
// cache and looked up once per draw of the page, only when an item needs them.
class BubblePieces {
public:
    BubblePieces(const resources::ResourceArchive& archive, draw::StretchPieces& pieces)
        : archive_(archive), pieces_(pieces)
    {
    }
    // The owner's bubble or everyone else's; null when the piece is missing or has no markers.
    const draw::StretchPicture* bubble(bool own);

private:
    const resources::ResourceArchive& archive_;
    draw::StretchPieces& pieces_;
    std::optional<std::optional<draw::StretchPicture>> own_;
    std::optional<std::optional<draw::StretchPicture>> other_;
};

// What drawing an item reads besides the item and its placement.
struct ItemTools {
    const screen::PageContext& context;
    const PageFonts& fonts;
    const draw::EmojiSets& emoji;
    BubblePieces& bubbles;
    screen::RenderCaches& caches;
    const QString& header; // "编辑框78": the transfer title of the owner's transfers
};

// The three texts of a transfer, receipt or red-packet card.
struct CardTexts {
    QString title; // "转账给" + header (the owner's transfer), "转账给你", "已收钱", or the greeting
    QString subtitle; // "￥" + the amount with two decimals at most, or "领取红包"
    QString footer;   // "微信转账", "微信收钱" or "微信红包"
    bool operator==(const CardTexts&) const = default;
};
CardTexts cardTexts(const ChatItem& item, bool own, const QString& header);

// Draws the item where `placement` puts it.
void drawItem(draw::Graphics& graphics, const ItemTools& tools, const ChatItem& item,
              const ItemPlacement& placement);

} // namespace kelvora::pages::wechat
