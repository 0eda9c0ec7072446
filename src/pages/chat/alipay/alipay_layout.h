// Where each item of the Alipay-style transcript goes, worked out from the items alone so the
// page can skip drawing what lies off the screen. Coordinates are page-layer pixels before the
// scroll translation.
#pragma once

#include "draw/font.h"
#include "draw/rect.h"
#include "draw/string_format.h"
#include "pages/chat/chat_records.h"
#include "pages/chat/two_sided_placement.h"
#include "resources/font_table.h"
#include "resources/picture_cache.h"
#include "screen/render_caches.h"

#include <QString>
#include <optional>

namespace kelvora::pages::alipay {

// Every text of the page is slot 1, regular; the page font is 30.
struct PageFonts {
    explicit PageFonts(const resources::FontTable& table);
    draw::Font time25, packetType27, note29, page30, text32;
};

// The page's string format: no clipping, no trimming, the line centred, `alignment` across.
draw::StringFormat pageFormat(draw::StringAlignment alignment = draw::StringAlignment::Near);

inline constexpr int kFirstItemTop = 30;
inline constexpr int kStrangerStrip = 110;
inline constexpr int kAvatarSide = 80;
inline constexpr int kBubbleInset = 110;
inline constexpr int kVoiceHeight = 80;
// The shortest voice bubble, and the one-line text bubble's height.
inline constexpr int kShortestVoice = 175;
inline constexpr int kOneLineBubble = 80;

// The two notices drawn in two colours: the first part white, the second blue.
struct TwoColourNotice {
    QString first;
    QString second;
};
// The split of `text` when it is one of them.
std::optional<TwoColourNotice> twoColourNotice(const QString& text);

struct ItemPlacement : TwoSidedPlacement {
    float packetWordWidth = 0; // the packet notice's measured "红包"
};

class PageLayout {
public:
    PageLayout(int screenWidth, int pageWidth, bool stranger, const QString& otherName,
               const PageFonts& fonts, const resources::PictureCache& pieces, screen::RenderCaches& caches);

    ItemPlacement place(const ChatItem& item);
    float runningY() const { return runningY_; }

    // The voice bubble's width for `seconds` on a page `pageWidth` wide: (W − 310) / 60 per
    // second, 175 at least and W − 310 at most.
    static int voiceWidth(int seconds, int pageWidth);
    // The text bubble's height for a measured text height: 80 for one line (a text no higher
    // than `lineHeight`), else the text's height + 50.
    static int textBubbleHeight(float textHeight, float lineHeight);

private:
    void placeNotice(const ChatItem& item, ItemPlacement& p);
    void placeTime(const ChatItem& item, ItemPlacement& p);
    void placePacketNotice(const ChatItem& item, ItemPlacement& p);
    void placeText(const ChatItem& item, ItemPlacement& p);
    void placeVoice(const ChatItem& item, ItemPlacement& p);
    void placePiece(const QString& piece, ItemPlacement& p, int gap);
    void placePicture(const ChatItem& item, ItemPlacement& p);
    draw::RectF measure(const QString& text, const draw::Font& font, float room);

    int screenWidth_;
    int pageWidth_;
    QString otherName_;
    const PageFonts& fonts_;
    const resources::PictureCache& pieces_;
    screen::RenderCaches& caches_;
    float runningY_;
};

QString transferPiece(bool own);
QString bubblePiece(bool own);
QString voiceMarkPiece(bool own);
QString redPacketPiece(bool own);
// "你领取了" + name + "的" for the owner, name + "领取了你的" else.
QString packetReceivedText(int sender, const QString& otherName);

} // namespace kelvora::pages::alipay
