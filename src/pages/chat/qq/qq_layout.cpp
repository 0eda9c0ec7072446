// Placing the items of the QQ-style transcript.
#include "pages/chat/qq/qq_layout.h"

#include "draw/picture_frame.h"
#include "draw/text.h"
#include "pages/chat/qq/qq_bubble_styles.h"
#include "pages/packet/box_text.h"

#include <algorithm>
#include <cmath>

namespace kelvora::pages::qq {

namespace {

const QString kShaded = QStringLiteral("带黑框");
const QString kPlainVoice = QStringLiteral("正常");
const QString kSecondsMark = QStringLiteral("''");

// Notices wrap at 400 pixels; messages at S − 240.
constexpr float kNoticeRoom = 400;
constexpr int kMessageMargin = 240;
// Pokes: the bubble of 196 × 1.2 (the owner's) or 218 × 1.2, truncated.
constexpr float kPokeScale = 1.2f;
// Photos: a frame 280 high holding the photo 4 pixels in.
constexpr int kPhotoFrameHeight = 280;
// The packet notice's card: its text starts 50 in and the card is 112 wider than the text.
constexpr float kPacketNoticeInset = 50;
constexpr float kPacketNoticeExtra = 112;
// The packet notice's text is centred 26 below the card's top, where the card's 30-px text
// box put it; the box now grows about that centre to the line's real height.
constexpr float kPacketNoticeTextCentre = 26;
// The voice bubble stops growing at a minute, as the app's recordings do.
constexpr int kLongestVoice = 60;

draw::StringFormat pageFormat()
{
    draw::StringFormat format;
    format.alignment = draw::StringAlignment::Near;
    format.lineAlignment = draw::StringAlignment::Center;
    return format;
}

float truncated(float value)
{
    return static_cast<float>(draw::truncatePixel(value));
}

} // namespace

PageFonts::PageFonts(const resources::FontTable& table)
    : notice22(draw::makeFont(table, 1, 22)), voice25(draw::makeFont(table, 1, 25)),
      packetNotice26(draw::makeFont(table, 1, 26)), poke(draw::makeFont(table, 1, 31.2)),
      text35(draw::makeFont(table, 1, 35)), greeting40(draw::makeFont(table, 1, 40)),
      amount50(draw::makeFont(table, 1, 50))
{
}

QString bubblePiece(int option, int sender)
{
    return QStringLiteral("16_21\\气泡\\%1_%2.png").arg(option + 1).arg(sender);
}

QString voiceIconPiece(const ChatItem& item)
{
    return QStringLiteral("16_21\\气泡\\%1_%2_%3.png")
        .arg(item.extra == kPlainVoice ? QStringLiteral("声音") : QStringLiteral("变声"))
        .arg(qqVoiceIconVariant(item.option + 1, item.sender))
        .arg(item.sender);
}

QString redPacketPiece(const ChatItem& item)
{
    return item.sender == 1 ? QStringLiteral("16_21\\qqapp_红包[自己].png")
                            : QStringLiteral("16_21\\qqapp_红包_%1[对方].png").arg(item.extra);
}

QString transferPiece(bool own)
{
    return own ? QStringLiteral("16_21\\qqapp_转账[自己].png")
               : QStringLiteral("16_21\\qqapp_转账[对方].png");
}

QString pokeIconPiece(bool own)
{
    return own ? QStringLiteral("16_21\\tremble_send.png") : QStringLiteral("16_21\\tremble_receive.png");
}

QString packetNoticeText(const ChatItem& item)
{
    return item.sender == 1 ? QStringLiteral("你领取了") + item.text + QStringLiteral("的")
                            : item.text + QStringLiteral("领取了你的");
}

QImage itemPhoto(const ChatItem& item, screen::RenderCaches& caches)
{
    return caches.userPictures.picture(item.picture);
}

PageLayout::PageLayout(int screenWidth, int pageWidth, bool stranger, const PageFonts& fonts,
                       const resources::PictureCache& pieces, screen::RenderCaches& caches)
    : screenWidth_(screenWidth), pageWidth_(pageWidth), fonts_(fonts), pieces_(pieces), caches_(caches),
      runningY_(kFirstItemTop + (stranger ? kStrangerStrip : 0))
{
}

int PageLayout::voiceWidth(int seconds, int pageWidth)
{
    const double s = std::clamp(seconds, 30, kLongestVoice);
    return static_cast<int>(s * pageWidth * 0.592 / 60.0);
}

ItemPlacement PageLayout::place(const ChatItem& item)
{
    ItemPlacement p;
    p.top = runningY_;
    p.own = item.sender == 1;
    switch (item.kind) {
    case kQqNotice:
        placeNotice(item, p);
        break;
    case kQqPacketNotice:
        placePacketNotice(item, p);
        break;
    case kQqText:
    case kQqVoice:
    case kQqPoke:
    case kQqRedPacket:
    case kQqTransfer:
    case kQqPicture: {
        const float w = static_cast<float>(pageWidth_);
        p.avatar = {p.own ? w - 100 : 20.0f, runningY_, kAvatarSide, kAvatarSide};
        p.bottom = runningY_ + kAvatarSide;
        if (item.kind == kQqText)
            placeText(item, p);
        else if (item.kind == kQqVoice)
            placeVoice(item, p);
        else if (item.kind == kQqPoke)
            placePoke(p);
        else if (item.kind == kQqRedPacket)
            placeCard(redPacketPiece(item), p);
        else if (item.kind == kQqTransfer)
            placeCard(transferPiece(p.own), p);
        else
            placePicture(item, p);
        break;
    }
    default:
        break;
    }
    p.bottom = std::max({p.bottom, runningY_, p.box.y + p.box.height});
    return p;
}

void PageLayout::placeNotice(const ChatItem& item, ItemPlacement& p)
{
    // Notices carry no emoji: a tag is shown as it is written, so it is measured so too.
    const draw::RectF t =
        item.text.contains(QStringLiteral("</"))
            ? draw::measureText(item.text, fonts_.notice22, pageFormat(), {0, 0, kNoticeRoom, 0}).bounds
            : caches_.textBoxes.measure(item.text, draw::EmojiSet::Qq, fonts_.notice22, pageFormat(),
                                        {0, 0, kNoticeRoom, 0});
    const float s = static_cast<float>(screenWidth_);
    // The shade and the text box on whole pixels: the shade's edges stay crisp.
    if (item.extra == kShaded) {
        p.box = {truncated(s / 2 - (t.width + 30) / 2), runningY_, truncated(t.width + 30),
                 truncated(t.height + 15)};
        p.text = {p.box.x + 15, p.box.y + 5, p.box.width - 15, p.box.height - 10};
    } else {
        p.box = {truncated(s / 2 - (t.width + 10) / 2), runningY_, truncated(t.width + 10),
                 truncated(t.height)};
        p.text = p.box;
        // The measured height may be a fraction above its truncation: keep the line whole.
        p.text.height = t.height;
    }
    runningY_ += p.box.height + 25;
}

void PageLayout::placePacketNotice(const ChatItem& item, ItemPlacement& p)
{
    // A centred single line: between the screen's margins, the name yielding with "..." so
    // that "领取了你的" and the card's ends always show.
    const float room = static_cast<float>(screenWidth_ - 2 * packet::kScreenMargin) - kPacketNoticeExtra;
    ChatItem shown = item;
    p.shownText = packetNoticeText(shown);
    draw::RectF t =
        caches_.textBoxes.measure(p.shownText, draw::EmojiSet::Qq, fonts_.packetNotice26, pageFormat(), {});
    if (t.width + 2 > room) {
        shown.text.clear();
        const float fixed =
            draw::measureText(packetNoticeText(shown), fonts_.packetNotice26, pageFormat(), {}).bounds.width;
        const qreal padding = fonts_.packetNotice26.emSize / 3;
        shown.text = draw::fitTextToWidth(item.text, fonts_.packetNotice26, pageFormat(),
                                          std::max(0, static_cast<int>(room - 2 - fixed + padding)));
        p.shownText = packetNoticeText(shown);
        t = caches_.textBoxes.measure(p.shownText, draw::EmojiSet::Qq, fonts_.packetNotice26, pageFormat(),
                                      {});
    }
    t.width += 2;
    const int w = draw::truncatePixel(t.width + kPacketNoticeExtra);
    p.box = {truncated(static_cast<float>(screenWidth_) / 2 - static_cast<float>(w) / 2), runningY_,
             static_cast<float>(w), 50};
    // As tall as the line (30 px cut the glyphs' bottoms), an even number of pixels more than
    // 30 so that its centre, and the glyphs, stay where they were.
    const float height = 30 + 2 * std::max(0.0f, std::ceil((t.height - 30) / 2));
    p.text = {p.box.x + kPacketNoticeInset, runningY_ + kPacketNoticeTextCentre - height / 2,
              static_cast<float>(w), height};
    runningY_ += 66;
}

void PageLayout::placeText(const ChatItem& item, ItemPlacement& p)
{
    draw::RectF t = caches_.textBoxes.measure(item.text, draw::EmojiSet::Qq, fonts_.text35, pageFormat(),
                                              {0, 0, static_cast<float>(screenWidth_ - kMessageMargin), 0});
    t.width += 2;
    const float width = truncated(t.width + 40);
    const float height = truncated(t.height + 35);
    const float x = p.own ? static_cast<float>(pageWidth_ - kBubbleInset) - width : kBubbleInset;
    p.box = {x, runningY_, width, height};
    p.text = {x + (p.own ? 20.0f : 25.0f), runningY_ + 20, t.width, t.height};
    runningY_ += height + 40;
}

void PageLayout::placeVoice(const ChatItem& item, ItemPlacement& p)
{
    const float u = static_cast<float>(voiceWidth(chatVoiceSeconds(item.text), pageWidth_));
    const float r = runningY_;
    p.shownText = item.text + kSecondsMark;
    // The length runs from beside the icon to near the bubble's far end (its old 55-px box
    // wrapped a long number into pieces); the page shrinks it when even that is too narrow.
    if (p.own) {
        p.box = {static_cast<float>(screenWidth_ - kBubbleInset) - u, r, u, kVoiceHeight};
        p.text = {p.box.x + 20, r, p.box.width - 100, kVoiceHeight};
    } else {
        p.box = {kBubbleInset, r, u, kVoiceHeight};
        p.text = {p.box.x + 85, r, std::max(55.0f, p.box.width - 105), kVoiceHeight};
    }
    const QSize icon = pieces_.picture(voiceIconPiece(item)).size();
    const float iw = static_cast<float>(icon.width());
    const float ih = static_cast<float>(icon.height());
    p.icon = {truncated(p.own ? p.box.x + p.box.width - iw - 38 : p.box.x + 38),
              truncated(p.box.y + 41 - ih / 2), iw, ih};
    runningY_ += 112;
}

void PageLayout::placePoke(ItemPlacement& p)
{
    const float r = runningY_;
    // The icon on whole pixels: 47 × 29 (or 36 × 23) grown by 1.2 and truncated.
    const float u = truncated((p.own ? 196 : 218) * kPokeScale);
    const float x = p.own ? static_cast<float>(screenWidth_ - kBubbleInset) - u : kBubbleInset;
    p.box = {x, r, u, kVoiceHeight};
    const float iconX = truncated(x + (p.own ? 13 : 27) * kPokeScale);
    const float iw = truncated((p.own ? 47 : 36) * kPokeScale);
    const float ih = truncated((p.own ? 29 : 23) * kPokeScale);
    p.icon = {iconX, truncated(r + 41 - ih / 2), iw, ih};
    p.text = {iconX + iw + 6, r + 41, 0, 0};
    runningY_ += kVoiceHeight + 30;
}

void PageLayout::placeCard(const QString& piece, ItemPlacement& p)
{
    const QSize size = pieces_.picture(piece).size();
    const float x = p.own ? static_cast<float>(screenWidth_ - kBubbleInset - size.width()) : kBubbleInset;
    p.box = {x, runningY_, static_cast<float>(size.width()), static_cast<float>(size.height())};
    // A card the archive lacks still leaves its avatar's room.
    runningY_ += static_cast<float>(std::max(size.height(), kAvatarSide)) + 30;
}

void PageLayout::placePicture(const ChatItem& item, ItemPlacement& p)
{
    const QSize photo = caches_.userPictures.size(item.picture);
    if (photo.width() > 0 && photo.height() > 0) {
        // The frame is 280 high and as wide as the photo's shape makes it, between the
        // avatars' columns and no narrower than a third of its height.
        const int natural =
            static_cast<int>(static_cast<qint64>(photo.width()) * kPhotoFrameHeight / photo.height());
        const draw::FrameFit fit = draw::fitFrame(photo, natural, kPhotoFrameHeight, kPhotoFrameHeight / 3,
                                                  screenWidth_ - 2 * kBubbleInset);
        const float u = static_cast<float>(fit.width);
        p.photoSource = fit.source;
        const float x =
            p.own ? truncated(static_cast<float>(screenWidth_ - kBubbleInset) - u - 18) + 19 : 125.0f;
        p.box = {x, runningY_ + 30, u, 280};
        p.icon = {x + 4, p.box.y + 4, u - 8, 272};
        if (!p.own)
            p.icon.x += 13;
        p.icon.width -= 13;
    }
    runningY_ += 310;
}

} // namespace kelvora::pages::qq
