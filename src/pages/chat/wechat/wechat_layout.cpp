// Placing the items of the WeChat-style transcript.
#include "pages/chat/wechat/wechat_layout.h"

#include "draw/text.h"
#include "draw/text_layout.h"
#include "pages/chat/chat_records.h"

#include <algorithm>
#include <cmath>

namespace kelvora::pages::wechat {

namespace {

const QString kNamePlaceholder = QStringLiteral("$name$");
const QString kPacketWord = QStringLiteral("红包");
const QString kSecondsMark = QStringLiteral("''");

// The room texts may take: notices W − 210, messages W − 250.
constexpr int kNoticeMargin = 210;
constexpr int kMessageMargin = 250;
// What follows a notice's shade (or a packet notice's card) before the next item.
constexpr float kNoticeGap = 25;
// A packet notice's card starts this far below the running position.
constexpr float kPacketNoticeTop = 20;
// A voice bubble stops growing at a minute, as the app's recordings do, and leaves its label
// this far from the screen's edge.
constexpr int kLongestVoice = 60;
constexpr float kVoiceLabelEdge = 10;

} // namespace

PageFonts::PageFonts(const resources::FontTable& table)
    : footer20(draw::makeFont(table, 1, 20)), notice22(draw::makeFont(table, 1, 22)),
      amount23(draw::makeFont(table, 1, 23)), voice25(draw::makeFont(table, 1, 25)),
      name28(draw::makeFont(table, 1, 28)), packetNotice30(draw::makeFont(table, 1, 30)),
      text33(draw::makeFont(table, 1, 33))
{
}

PageLayout::PageLayout(PageFrame frame, const PageFonts& fonts, screen::RenderCaches& caches)
    : frame_(std::move(frame)), fonts_(fonts), caches_(caches),
      nameLine_(static_cast<float>(draw::TextLayout(QString(), fonts.name28, {}, {}).lineSpacing()))
{
    format_.alignment = draw::StringAlignment::Near;
    format_.lineAlignment = draw::StringAlignment::Center;
}

float PageLayout::voiceWidth(int seconds, int pageWidth)
{
    // Truncated like every length the page computes: a fraction would put the bubble's edge
    // between pixels.
    const double width = static_cast<double>(seconds) * (pageWidth - 400) / 60.0 + 185.0;
    return static_cast<float>(draw::truncatePixel(static_cast<float>(width)));
}

draw::RectF PageLayout::measure(const QString& text, const draw::Font& font, float layoutWidth)
{
    return caches_.textBoxes.measure(text, draw::EmojiSet::Weixin, font, format_, {0, 0, layoutWidth, 0});
}

float PageLayout::sideX(bool own, float width) const
{
    return own ? static_cast<float>(frame_.width - kBubbleInset) - width : static_cast<float>(kBubbleInset);
}

ItemPlacement PageLayout::place(const ChatItem& item)
{
    ItemPlacement p;
    p.top = runningY_;
    switch (item.kind) {
    case kWeChatNotice:
        placeNotice(item, p);
        break;
    case kWeChatPacketNotice:
        placePacketNotice(item, p);
        break;
    case kWeChatText:
    case kWeChatTransfer:
    case kWeChatReceipt:
    case kWeChatRedPacket:
    case kWeChatVoice:
    case kWeChatPicture: {
        p.own = item.sender == 1;
        const float w = static_cast<float>(frame_.width);
        p.avatar = {p.own ? w - 100 : 20.0f, runningY_, kAvatarSide, kAvatarSide};
        if (frame_.groupChat && !p.own) {
            // One line of the name's own height at the avatar's top, set the same way whatever
            // came before; the bubble starts on the first whole pixel below it.
            p.name = draw::RectF{p.avatar.x + 115, runningY_, 300, nameLine_};
            p.nameFormat = draw::StringFormat{0, draw::StringAlignment::Near, draw::StringAlignment::Near};
            runningY_ += std::ceil(nameLine_);
        }
        if (item.kind == kWeChatText)
            placeSpeech(item, p);
        else if (item.kind == kWeChatVoice)
            placeVoice(item, p);
        else if (item.kind == kWeChatPicture)
            placePicture(item, p);
        else
            placeCard(p);
        break;
    }
    default:
        break;
    }
    p.format = format_;
    p.next = runningY_;
    p.bottom = std::max(p.bottom, p.next);
    return p;
}

void PageLayout::placeNotice(const ChatItem& item, ItemPlacement& p)
{
    p.shownText = item.text;
    p.shownText.replace(kNamePlaceholder, frame_.header);
    draw::RectF t = measure(p.shownText, fonts_.notice22, static_cast<float>(frame_.width - kNoticeMargin));
    t.width += 2;
    t.x = static_cast<float>(frame_.width) / 2 - t.width / 2;
    t.y = runningY_;
    p.text = t;
    p.box = draw::makeRect(draw::truncatePixel(t.x - 8), draw::truncatePixel(t.y - 5),
                           draw::truncatePixel(t.width + 16), draw::truncatePixel(t.height + 10));
    runningY_ += p.box.height + kNoticeGap;
}

void PageLayout::placePacketNotice(const ChatItem& item, ItemPlacement& p)
{
    format_.alignment = draw::StringAlignment::Near;
    const float room = static_cast<float>(frame_.width - kNoticeMargin);
    // "红包" follows the notice's last glyph as one run of text (measured apart it stood a
    // padding's width off, and beside two lines it floated between them): the card is sized
    // for the whole line and "红包" drawn where the line puts it.
    const QString whole = item.text + kPacketWord;
    draw::RectF t = measure(whole, fonts_.packetNotice30, room);
    const float r =
        static_cast<float>(draw::truncatePixel(measure(kPacketWord, fonts_.packetNotice30, room).width));
    // The card on whole pixels, centred with its final width; the next item starts below the
    // whole card, not inside it.
    const int width = draw::truncatePixel(t.width + 55 + 10);
    const int height = draw::truncatePixel(t.height + 10);
    p.box = draw::makeRect((frame_.width - width) / 2, draw::truncatePixel(runningY_ + kPacketNoticeTop),
                           width, height);
    t.width += 2;
    p.text = {p.box.x + 55, p.box.y + 5, t.width, t.height};
    p.packetWordWidth = r;
    const draw::CharRangeMeasure word =
        draw::measureCharRange(whole, fonts_.packetNotice30, format_, static_cast<int>(item.text.size()),
                               static_cast<int>(kPacketWord.size()), {0, 0, t.width, t.height});
    const float padding = static_cast<float>(fonts_.packetNotice30.emSize / 6);
    if (word.ok && !word.rects.empty()) {
        const draw::RectF& last = word.rects.back();
        p.packetWord = {p.text.x + last.x - padding, p.text.y + last.y, last.width + 2 * padding + 2,
                        last.height};
    } else {
        p.packetWord = {p.text.x + p.text.width - r, p.text.y, r + 2, t.height};
    }
    runningY_ = p.box.y + p.box.height + kNoticeGap;
}

void PageLayout::placeSpeech(const ChatItem& item, ItemPlacement& p)
{
    format_.lineAlignment = draw::StringAlignment::Near;
    draw::RectF t = measure(item.text, fonts_.text33, static_cast<float>(frame_.width - kMessageMargin));
    t.width += 2;
    const float width = static_cast<float>(draw::truncatePixel(t.width + 40));
    const float height = static_cast<float>(draw::truncatePixel(t.height + 35));
    p.box = {sideX(p.own, width), runningY_, width, height};
    p.text = {p.box.x + (p.own ? 20 : 30), runningY_ + 20, t.width, t.height};
    runningY_ += height + 40;
}

void PageLayout::placeVoice(const ChatItem& item, ItemPlacement& p)
{
    format_.lineAlignment = draw::StringAlignment::Near;
    p.shownText = item.text + kSecondsMark;
    draw::RectF t =
        caches_.textBoxes.measure(p.shownText, draw::EmojiSet::Weixin, fonts_.voice25, format_, {});
    // The label stands beside the bubble: the bubble yields so that both stay on the screen.
    const float labelRoom = static_cast<float>(frame_.width - kBubbleInset) - t.width - kVoiceLabelEdge;
    const float width =
        std::min(voiceWidth(std::min(chatVoiceSeconds(item.text), kLongestVoice), frame_.width),
                 static_cast<float>(draw::truncatePixel(labelRoom)));
    constexpr float kHeight = 80;
    p.box = {sideX(p.own, width), runningY_, width, kHeight};
    t.y = p.box.y + p.box.height - t.height;
    t.x = p.own ? p.box.x - t.width : p.box.x + p.box.width;
    p.text = t;
    runningY_ += kHeight + 40;
}

void PageLayout::placeCard(ItemPlacement& p)
{
    format_.lineAlignment = draw::StringAlignment::Center;
    p.box = draw::RectF{sideX(p.own, kCardWidth), runningY_, kCardWidth, kCardHeight};
    runningY_ += kCardHeight + 30;
}

void PageLayout::placePicture(const ChatItem& item, ItemPlacement& p)
{
    const QSize size = caches_.userPictures.size(item.picture);
    const float width = static_cast<float>(size.width());
    const float height = static_cast<float>(size.height());
    p.box = {sideX(p.own, width), runningY_, width, height};
    runningY_ += height + 15;
}

} // namespace kelvora::pages::wechat
