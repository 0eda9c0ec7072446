// Where each item of the QQ-style transcript goes, worked out from the items alone so the
// page can skip drawing what lies off the screen. Coordinates are page-layer pixels before
// the scroll; the page moves its items up by the scroll position itself.
#pragma once

#include "draw/font.h"
#include "draw/rect.h"
#include "pages/chat/chat_records.h"
#include "pages/chat/two_sided_placement.h"
#include "resources/font_table.h"
#include "resources/picture_cache.h"
#include "screen/render_caches.h"

#include <QImage>
#include <QRect>
#include <QString>

namespace kelvora::pages::qq {

// Every text of the page is slot 1, regular, at these sizes.
struct PageFonts {
    explicit PageFonts(const resources::FontTable& table);
    draw::Font notice22, voice25, packetNotice26, poke, text35, greeting40, amount50;
};

// The first item's top, and how much lower it starts under the stranger strip.
inline constexpr int kFirstItemTop = 20;
inline constexpr int kStrangerStrip = 88;
// Avatars: 82 across, 20 from the page's edge; bubbles 110 from it.
inline constexpr int kAvatarSide = 82;
inline constexpr int kBubbleInset = 110;
inline constexpr int kVoiceHeight = 82;

using ItemPlacement = TwoSidedPlacement;

// Places the items one after the other, as the page draws them.
class PageLayout {
public:
    // `screenWidth` is S, `pageWidth` W (the same on every model). Pieces come from `pieces`
    // (their sizes), photos and measures through `caches`.
    PageLayout(int screenWidth, int pageWidth, bool stranger, const PageFonts& fonts,
               const resources::PictureCache& pieces, screen::RenderCaches& caches);

    ItemPlacement place(const ChatItem& item);
    float runningY() const { return runningY_; }

    // The voice bubble's width for `seconds` (30 at least) on a page `pageWidth` wide.
    static int voiceWidth(int seconds, int pageWidth);

private:
    void placeNotice(const ChatItem& item, ItemPlacement& p);
    void placePacketNotice(const ChatItem& item, ItemPlacement& p);
    void placeText(const ChatItem& item, ItemPlacement& p);
    void placeVoice(const ChatItem& item, ItemPlacement& p);
    void placePoke(ItemPlacement& p);
    void placeCard(const QString& piece, ItemPlacement& p);
    void placePicture(const ChatItem& item, ItemPlacement& p);

    int screenWidth_;
    int pageWidth_;
    const PageFonts& fonts_;
    const resources::PictureCache& pieces_;
    screen::RenderCaches& caches_;
    float runningY_;
};

// The pieces the page names.
QString bubblePiece(int option, int sender);
QString voiceIconPiece(const ChatItem& item);
QString redPacketPiece(const ChatItem& item);
QString transferPiece(bool own);
QString pokeIconPiece(bool own);
// The packet notice's text: "你领取了" + name + "的" for the owner, name + "领取了你的" else.
QString packetNoticeText(const ChatItem& item);
// The photo of a picture item: the file's bytes as they were when the item was added (a path
// in a transcript is never followed: it may come from a scene file).
QImage itemPhoto(const ChatItem& item, screen::RenderCaches& caches);

} // namespace kelvora::pages::qq
