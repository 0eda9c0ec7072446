// Placing the items of the Alipay-style transcript.
#include "pages/chat/alipay/alipay_layout.h"

#include "draw/string_format.h"

#include <algorithm>

namespace kelvora::pages::alipay {

namespace {

// This mark is appended to the voice item's seconds in the label beside the bubble.
const QString kSecondsMark = QStringLiteral("''");
// This word is measured only for its width, which the packet notice reserves after its text.
const QString kPacketWord = QStringLiteral("红包");

// Centred notices wrap at W − 100; bubbles at W − 310.
constexpr int kNoticeMargin = 100;
constexpr int kBubbleMargin = 310;

// Values are cut to whole pixels through truncatePixel but kept as float for the rectangle
// arithmetic.
float truncated(float value)
{
    return static_cast<float>(draw::truncatePixel(value));
}

} // namespace

draw::StringFormat pageFormat(draw::StringAlignment alignment)
{
    draw::StringFormat format{draw::kFormatNoClip, alignment, draw::StringAlignment::Center};
    draw::setFormatTrimming(format, draw::StringTrimming::None);
    return format;
}

PageFonts::PageFonts(const resources::FontTable& table)
    : time25(draw::makeFont(table, 1, 25)), packetType27(draw::makeFont(table, 1, 27)),
      note29(draw::makeFont(table, 1, 29)), page30(draw::makeFont(table, 1, 30)),
      text32(draw::makeFont(table, 1, 32))
{
}

// Only these two exact strings split. Any other text is drawn in one colour, and the first part
// keeps its full-width punctuation.
std::optional<TwoColourNotice> twoColourNotice(const QString& text)
{
    if (text == QStringLiteral("钱已入袋，给对方回个话"))
        return TwoColourNotice{QStringLiteral("钱已入袋，"), QStringLiteral("给对方回个话")};
    if (text == QStringLiteral("默默转账？给对方捎句话吧"))
        return TwoColourNotice{QStringLiteral("默默转账？"), QStringLiteral("给对方捎句话吧")};
    return std::nullopt;
}

// Each piece picture has a Send variant for the owner's side and a Receied variant for the other
// side. The picture's size decides the item's box.
QString transferPiece(bool own)
{
    return own ? QStringLiteral("17\\3_Send.png") : QStringLiteral("17\\3_Receied.png");
}
QString bubblePiece(bool own)
{
    return own ? QStringLiteral("17\\4_Send.png") : QStringLiteral("17\\4_Receied.png");
}
QString voiceMarkPiece(bool own)
{
    return own ? QStringLiteral("17\\5_Send.png") : QStringLiteral("17\\5_Receied.png");
}
QString redPacketPiece(bool own)
{
    return own ? QStringLiteral("17\\6_Send.png") : QStringLiteral("17\\6_Receied.png");
}

QString packetReceivedText(int sender, const QString& otherName)
{
    return sender == 1 ? QStringLiteral("你领取了") + otherName + QStringLiteral("的")
                       : otherName + QStringLiteral("领取了你的");
}

// Items start at y = 30, or at 140 when the 110-pixel stranger strip is shown. runningY_ only
// grows as items are placed, so items must be placed in transcript order.
PageLayout::PageLayout(int screenWidth, int pageWidth, bool stranger, const QString& otherName,
                       const PageFonts& fonts, const resources::PictureCache& pieces,
                       screen::RenderCaches& caches)
    : screenWidth_(screenWidth), pageWidth_(pageWidth), otherName_(otherName), fonts_(fonts), pieces_(pieces),
      caches_(caches), runningY_(kFirstItemTop + (stranger ? kStrangerStrip : 0))
{
}

// On a 750-wide page the room is 440, about 7.33 per second. So 10 s gives 73 and is raised to
// 175, 30 s gives 220, and anything past 60 s stays at 440.
int PageLayout::voiceWidth(int seconds, int pageWidth)
{
    const double room = pageWidth - kBubbleMargin;
    const double width = room / 60.0 * seconds;
    return static_cast<int>(std::clamp(width, static_cast<double>(kShortestVoice), room));
}

int PageLayout::textBubbleHeight(float textHeight, float lineHeight)
{
    // One line keeps the 80-pixel bubble whatever the face's line spacing: the carried face
    // sets a line of the 32-pixel font 46 high, which 35 more would already push past 80.
    if (textHeight <= lineHeight)
        return kOneLineBubble;
    // A two-line text 92 high gives 127. That is at least 80, so the bubble is 142, the text
    // height plus 50. Results under 80 keep the one-line height.
    const int height = draw::truncatePixel(textHeight + 35);
    return height >= kOneLineBubble ? height + 15 : kOneLineBubble;
}

draw::RectF PageLayout::measure(const QString& text, const draw::Font& font, float room)
{
    // Texts are measured through the shared text-box cache with the Zfb emoji set, in a box `room`
    // wide. placeText passes 0 to get one glyph's line height.
    return caches_.textBoxes.measure(text, draw::EmojiSet::Zfb, font, pageFormat(), {0, 0, room, 0});
}

ItemPlacement PageLayout::place(const ChatItem& item)
{
    ItemPlacement p;
    // Each item starts at the current running y. The place helpers move runningY_ past the item
    // and the gap after it.
    p.top = runningY_;
    p.own = item.sender == 1;
    switch (item.kind) {
    case kAlipayNotice:
        placeNotice(item, p);
        break;
    case kAlipayTime:
        placeTime(item, p);
        break;
    case kAlipayPacketReceived:
        placePacketNotice(item, p);
        break;
    case kAlipayTransfer:
    case kAlipayText:
    case kAlipayVoice:
    case kAlipayRedPacket:
    case kAlipayPicture:
    case kAlipayVideo: {
        const float s = static_cast<float>(screenWidth_);
        // Avatars are 80 square: at x = 20 for the other side, and at screen width − 100 for the
        // owner. On a 750-wide screen that is 650, which leaves 20 pixels at the right edge.
        p.avatar = {p.own ? s - 100 : 20.0f, runningY_, kAvatarSide, kAvatarSide};
        // The avatar's bottom is the lowest the item's bottom can be, even when its bubble is
        // shorter.
        p.bottom = runningY_ + kAvatarSide;
        // A transfer is followed by a 30-pixel gap and a red packet by a 20-pixel gap.
        if (item.kind == kAlipayTransfer)
            placePiece(transferPiece(p.own), p, 30);
        else if (item.kind == kAlipayText)
            placeText(item, p);
        else if (item.kind == kAlipayVoice)
            placeVoice(item, p);
        else if (item.kind == kAlipayRedPacket)
            placePiece(redPacketPiece(p.own), p, 20);
        else
            placePicture(item, p);
        break;
    }
    // An unknown kind takes no space: runningY_ stays put and the item's bottom equals its top.
    default:
        break;
    }
    // The advanced running y includes the gap after the item, so bottom usually reaches the next
    // item's top.
    p.bottom = std::max({p.bottom, runningY_, p.box.y + p.box.height});
    return p;
}

void PageLayout::placeNotice(const ChatItem& item, ItemPlacement& p)
{
    const float room = static_cast<float>(pageWidth_ - kNoticeMargin);
    const float w = static_cast<float>(pageWidth_);
    // The shade and its text on whole pixels, the shade centred on the page with 10 pixels
    // around the text.
    if (const auto parts = twoColourNotice(item.text)) {
        const draw::RectF first = measure(parts->first, fonts_.page30, room);
        const draw::RectF second = measure(parts->second, fonts_.page30, room);
        const float width = truncated(first.width + second.width + 20);
        p.box = {truncated(w / 2 - width / 2), runningY_, width, truncated(second.height + 10)};
    } else {
        const draw::RectF t = measure(item.text, fonts_.page30, room);
        const float width = truncated(t.width + 20);
        p.box = {truncated(w / 2 - width / 2), runningY_, width, truncated(t.height + 10)};
    }
    // The text box keeps the measured width whole: cut to whole pixels it would wrap again.
    p.text = {p.box.x + 10, p.box.y, p.box.width - 18, p.box.height};
    // A notice is followed by a 40-pixel gap.
    runningY_ += p.box.height + 40;
}

void PageLayout::placeTime(const ChatItem& item, ItemPlacement& p)
{
    // The time is measured with an empty layout rectangle instead of a width limit and is centred
    // across the whole page width.
    const draw::RectF t = caches_.textBoxes.measure(item.text, draw::EmojiSet::Zfb, fonts_.time25,
                                                    pageFormat(draw::StringAlignment::Center), {});
    // Whole pixels: the items below stay on the pixel grid.
    p.box = {0, runningY_, static_cast<float>(pageWidth_), truncated(t.height)};
    // A time is followed by a 25-pixel gap.
    runningY_ += p.box.height + 25;
}

void PageLayout::placePacketNotice(const ChatItem& item, ItemPlacement& p)
{
    const float room = static_cast<float>(pageWidth_ - kNoticeMargin);
    p.shownText = packetReceivedText(item.sender, otherName_);
    // The shade holds the icon 18 pixels in, the text from 55 pixels in, then the "红包" word r wide
    // and 10 pixels of padding.
    draw::RectF t = measure(p.shownText, fonts_.page30, room);
    const float r = truncated(measure(kPacketWord, fonts_.page30, room).width);
    const float width = truncated(t.width + 55 + r + 10);
    // The shade is centred on t.width + 55 + r but drawn 10 wider, so the padding falls on the
    // right. With t.width 200 and r 60, the shade is 325 wide at x = 217 on a 750-wide page.
    p.box = {truncated(static_cast<float>(pageWidth_) / 2 - (t.width + 55 + r) / 2),
             truncated(runningY_ + 10), width, truncated(t.height + 10)};
    const QSize icon = pieces_.picture(QStringLiteral("17\\hongbao.png")).size();
    p.icon = {p.box.x + 18, truncated(p.box.y + p.box.height / 2 - static_cast<float>(icon.height()) / 2),
              static_cast<float>(icon.width()), static_cast<float>(icon.height())};
    // The text box is widened by 2 over its measured width, as in placeText and placeVoice.
    t.width += 2;
    p.text = {p.box.x + 55, p.box.y + p.box.height / 2 - t.height / 2, t.width, t.height};
    p.packetWordWidth = r;
    // The advance counts only the text height plus 40, not the 10-pixel offset above the shade.
    // With a text 40 high, the shade runs from y + 10 to y + 60 and the next item starts at y +
    // 80.
    runningY_ += truncated(t.height) + 40;
}

void PageLayout::placeText(const ChatItem& item, ItemPlacement& p)
{
    draw::RectF t = measure(item.text, fonts_.text32, static_cast<float>(pageWidth_ - kBubbleMargin));
    t.width += 2;
    // This is the height of one glyph, which textBubbleHeight compares with the text's height to
    // tell a one-line text.
    const float line = measure(QStringLiteral("字"), fonts_.text32, 0).height;
    const float height = static_cast<float>(textBubbleHeight(t.height, line));
    // The bubble adds 90 pixels of padding to the text. A 200-wide text, 202 after the slack,
    // gives a 292-wide bubble.
    const float width = truncated(t.width + 40 + 50);
    // The owner's bubbles end 110 pixels from the page's right edge, and the other side's start
    // 110 pixels from its left edge.
    const float x = p.own ? truncated(static_cast<float>(pageWidth_ - kBubbleInset) - width) : kBubbleInset;
    p.box = {x, runningY_, width, height};
    // The text is nudged 10 pixels toward the page's middle: left in the owner's bubble, right in
    // the other's.
    const float shift = p.own ? -10.0f : 10.0f;
    p.text = {x + width / 2 - t.width / 2 + shift, runningY_ + height / 2 - t.height / 2, t.width + 2,
              t.height};
    // A text bubble is followed by a 20-pixel gap.
    runningY_ += height + 20;
}

void PageLayout::placeVoice(const ChatItem& item, ItemPlacement& p)
{
    // The seconds come from chatVoiceSeconds on the item's text.
    const float width = static_cast<float>(voiceWidth(chatVoiceSeconds(item.text), pageWidth_));
    const float x = p.own ? truncated(static_cast<float>(pageWidth_ - kBubbleInset) - width) : kBubbleInset;
    p.box = {x, runningY_, width, kVoiceHeight};
    const QSize mark = pieces_.picture(voiceMarkPiece(p.own)).size();
    const float mw = static_cast<float>(mark.width());
    const float mh = static_cast<float>(mark.height());
    // The voice mark sits 45 pixels inside the bubble on the avatar's side and is centred
    // vertically on the pixel grid.
    p.icon = {p.own ? x + width - 45 - mw : x + 45, truncated(runningY_ + kVoiceHeight / 2.0f - mh / 2), mw,
              mh};
    p.shownText = item.text + kSecondsMark;
    draw::RectF t =
        caches_.textBoxes.measure(p.shownText, draw::EmojiSet::Zfb, fonts_.page30, pageFormat(), {});
    // The seconds label sits 3 pixels outside the bubble on the side away from the avatar, with
    // its bottom on the bubble's bottom.
    t.x = p.own ? x - t.width - 3 : x + width + 3;
    t.y = runningY_ + kVoiceHeight - t.height;
    t.width += 2;
    p.text = t;
    runningY_ += kVoiceHeight + 20;
}

void PageLayout::placePiece(const QString& piece, ItemPlacement& p, int gap)
{
    const QSize size = pieces_.picture(piece).size();
    // The owner's pieces are right-aligned 110 pixels from the screen width, and the other side's
    // start at x = 110.
    const float x =
        p.own ? truncated(static_cast<float>(screenWidth_ - kBubbleInset - size.width())) : kBubbleInset;
    p.box = {x, runningY_, static_cast<float>(size.width()), static_cast<float>(size.height())};
    runningY_ += static_cast<float>(size.height() + gap);
}

void PageLayout::placePicture(const ChatItem& item, ItemPlacement& p)
{
    // The picture is placed at the size the user-picture cache reports for the stored bytes, with
    // no padding around it.
    const QSize size = caches_.userPictures.size(item.picture);
    const float width = static_cast<float>(size.width());
    const float x = p.own ? static_cast<float>(pageWidth_ - kBubbleInset) - width : kBubbleInset;
    p.box = {x, runningY_, width, static_cast<float>(size.height())};
    runningY_ += static_cast<float>(size.height()) + 20;
}

} // namespace kelvora::pages::alipay
