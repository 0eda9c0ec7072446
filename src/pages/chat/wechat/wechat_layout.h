// Where each item of the WeChat-style transcript goes: the running position, the avatar, the
// sender's name, the bubble or card and the text box, worked out from the items alone so
// the page can skip drawing what lies outside the screen. Coordinates are page-layer pixels
// before the scroll translation.
#pragma once

#include "draw/font.h"
#include "draw/rect.h"
#include "draw/string_format.h"
#include "pages/chat/chat_records.h"
#include "resources/font_table.h"
#include "screen/render_caches.h"

#include <QString>
#include <optional>

namespace kelvora::pages::wechat {

// The page's settings that shape the layout.
struct PageFrame {
    int width = 0;          // the page layer's width
    bool groupChat = false; // "单选_1_群聊": names over the others' items
    QString header;         // "编辑框78": replaces "$name$" in notices
};

// Every text of the page is slot 1, regular, at these sizes.
struct PageFonts {
    explicit PageFonts(const resources::FontTable& table);
    draw::Font footer20, notice22, amount23, voice25, name28, packetNotice30, text33;
};

// The first item's top.
inline constexpr int kFirstItemTop = 20;
// Avatars: 80 × 80, 20 from the page's edge; bubbles 110 from it.
inline constexpr int kAvatarSide = 80;
inline constexpr int kBubbleInset = 110;
// Transfer and red-packet cards.
inline constexpr int kCardWidth = 463;
inline constexpr int kCardHeight = 171;

struct ItemPlacement {
    float top = 0;    // the running position when the item starts
    float next = 0;   // the running position after it
    float bottom = 0; // the lowest coordinate it draws at
    bool own = false; // the owner's item: on the right

    draw::RectF avatar;              // kinds with an avatar
    std::optional<draw::RectF> name; // the sender's name (group chat, others' items): one line
    draw::StringFormat nameFormat;   // the format the name is drawn with
    draw::StringFormat format;       // the format the item's own texts are drawn with

    draw::RectF box;           // notice shade, packet-notice card, bubble, card or picture
    draw::RectF text;          // notice, packet-notice text, message or voice label
    float packetWordWidth = 0; // packet notice: the measured width of "红包"
    draw::RectF packetWord;    // packet notice: the box "红包" is drawn in, right after the text
    QString shownText;         // notice: "$name$" replaced; voice: the seconds label
};

// Places the items one after the other, as the page draws them.
class PageLayout {
public:
    // Measures and picture sizes come through the workspace's `caches`.
    PageLayout(PageFrame frame, const PageFonts& fonts, screen::RenderCaches& caches);

    // The item's placement; moves the running position past it. Items of a kind the page
    // does not know take no room and draw nothing.
    ItemPlacement place(const ChatItem& item);

    float runningY() const { return runningY_; }

    // The voice bubble's width for a length of `seconds`, truncated to whole pixels.
    static float voiceWidth(int seconds, int pageWidth);

private:
    void placeNotice(const ChatItem& item, ItemPlacement& p);
    void placePacketNotice(const ChatItem& item, ItemPlacement& p);
    void placeSpeech(const ChatItem& item, ItemPlacement& p);
    void placeVoice(const ChatItem& item, ItemPlacement& p);
    void placeCard(ItemPlacement& p);
    void placePicture(const ChatItem& item, ItemPlacement& p);
    // The box of the measured text, stripped of emoji tags.
    draw::RectF measure(const QString& text, const draw::Font& font, float layoutWidth);
    // x of a box of `width` on the sender's side.
    float sideX(bool own, float width) const;

    PageFrame frame_;
    const PageFonts& fonts_;
    screen::RenderCaches& caches_;
    draw::StringFormat format_; // one format for the whole page, changed item by item
    float nameLine_ = 0;        // the height of a sender's name line
    float runningY_ = kFirstItemTop;
};

} // namespace kelvora::pages::wechat
