// Drawing the items of the WeChat-style transcript.
#include "pages/chat/wechat/wechat_items.h"

#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/colour.h"
#include "draw/money.h"
#include "draw/text.h"
#include "pages/chat/chat_records.h"
#include "pages/chat/wechat/wechat_lists.h"

#include <QPainterPath>

namespace kelvora::pages::wechat {

namespace {

// Colours, 0x00BBGGRR, made opaque (alpha 254) unless an alpha is named.
const draw::Argb kWhite = draw::makeArgb(0xFFFFFF);
const draw::Argb kBlack = draw::makeArgb(0x000000);
// kShade, at alpha 30, darkens the background behind notices and packet notices; kAvatarEdge, at
// alpha 40, frames every avatar.
const draw::Argb kShade = draw::makeArgb(0x000000, 30);
const draw::Argb kAvatarEdge = draw::makeArgb(0x000000, 40);
const draw::Argb kNameGrey = draw::makeArgb(0x737373);
const draw::Argb kVoiceGrey = draw::makeArgb(0xAFAFAF);
const draw::Argb kUnreadRed = draw::makeArgb(0x4B4DEB);    // 235, 77, 75
const draw::Argb kPacketOrange = draw::makeArgb(0x3D9DF9); // 249, 157, 61
const draw::Argb kFooterGrey = draw::makeArgb(0x999999);

// Pieces of the page archive.
const QString kSmallPacket = QStringLiteral("1\\SmallRedpacket.png");
// These two are not drawn directly: BubblePieces::bubble reads them once through the stretch-piece
// cache, so their markers are prepared only once.
const QString kBubbleSend = QStringLiteral("1\\ios\\2_Send.png");
const QString kBubbleReceived = QStringLiteral("1\\ios\\2_Receied.png");
// drawVoice picks one by p.own: the owner's voice items use the send icon, everyone else's the
// receive icon.
const QString kVoiceSend = QStringLiteral("1\\Voice_Send.png");
const QString kVoiceReceive = QStringLiteral("1\\Voice_Receive.png");

// The card pictures and their stretch centres (no markers on these).
QString cardPiece(bool own, bool received)
{
    // For example, own and received gives "1\\ios\\3_Send_c.png", and another's unreceived card
    // gives "1\\ios\\3_Receied.png".
    return QStringLiteral("1\\ios\\3_%1%2.png")
        .arg(own ? QStringLiteral("Send") : QStringLiteral("Receied"),
             received ? QStringLiteral("_c") : QString());
}
const draw::RectF kOwnCardCentre{10, 57, 10, 72};
const draw::RectF kOtherCardCentre{27, 21, 7, 78};

// Transfers and receipts keep one icon whether received or not; any other kind, the red packet in
// practice, switches to its "_c" icon once received.
QString cardIcon(int kind, bool received)
{
    switch (kind) {
    case kWeChatTransfer:
        return QStringLiteral("1\\deal-icon.png");
    case kWeChatReceipt:
        return QStringLiteral("1\\ok-icon.png");
    default:
        return received ? QStringLiteral("1\\redpacket-icon_c.png") : QStringLiteral("1\\redpacket-icon.png");
    }
}

// A picture at natural size, its corner truncated to whole pixels: placed at a fraction it
// would be resampled and blurred.
void drawIconAt(draw::Graphics& graphics, const QImage& icon, float x, float y)
{
    draw::drawImageAt(graphics, icon, draw::makeRect(draw::truncatePixel(x), draw::truncatePixel(y), 0, 0),
                      false);
}

// Senders are 1-based indexes into the user list: with two users, sender 3 (or 0) gives null, and
// the item then draws with no avatar picture and no name.
const ChatUser* senderOf(const screen::PageContext& context, int sender)
{
    const auto& users = weChatLists(context).users;
    return sender >= 1 && sender <= static_cast<int>(users.size()) ? &users[sender - 1] : nullptr;
}

void drawRich(draw::Graphics& graphics, const ItemTools& tools, const QString& text, const draw::Font& font,
              const draw::StringFormat& format, draw::Argb colour, const draw::RectF& box,
              draw::RichTextMode mode)
{
    // Every rich text of this page goes through here, so all of them resolve emoji tags against
    // the Weixin set.
    draw::drawRichText(graphics, text, font, format, colour, box, mode, tools.emoji, draw::EmojiSet::Weixin);
}

// Draws p.shownText, the notice with "$name$" already replaced by the layout, not item.text.
void drawNotice(draw::Graphics& graphics, const ItemTools& tools, const ItemPlacement& p)
{
    draw::fillRoundRect(graphics, p.box, 8, kShade);
    drawRich(graphics, tools, p.shownText, tools.fonts.notice22, p.format, kWhite, p.text,
             draw::RichTextMode::MultiLine);
}

void drawPacketNotice(draw::Graphics& graphics, const ItemTools& tools, const ChatItem& item,
                      const ItemPlacement& p)
{
    draw::fillRoundRect(graphics, p.box, 10, kShade);
    const QImage icon = tools.context.pictures.picture(kSmallPacket);
    // The icon sits 18 px in from the card's left edge, inside the 55 px the layout leaves before
    // the text, and is centred vertically: a 60-high card and a 30-high icon put it 15 below the
    // card's top.
    drawIconAt(graphics, icon, p.box.x + 18,
               p.box.y + p.box.height / 2 - static_cast<float>(icon.height()) / 2);
    drawRich(graphics, tools, item.text, tools.fonts.packetNotice30, p.format, kWhite, p.text,
             draw::RichTextMode::MultiLine);
    // "红包" is not part of item.text; it is drawn in orange in the box the layout measured for the
    // word at the end of the whole run text + "红包".
    draw::drawText(graphics, p.packetWord, QStringLiteral("红包"), tools.fonts.packetNotice30, kPacketOrange,
                   p.format);
}

void drawAvatarAndName(draw::Graphics& graphics, const ItemTools& tools, const ChatItem& item,
                       const ItemPlacement& p)
{
    const ChatUser* user = senderOf(tools.context, item.sender);
    // The frame below is drawn either way, so an item whose sender no longer resolves still shows
    // an empty framed square.
    if (user)
        draw::drawImageRect(graphics, tools.caches.userPictures.picture(user->avatar), p.avatar);
    draw::drawFrame(graphics, p.avatar, draw::kFrameSolid, kAvatarEdge);
    // The layout sets p.name only for other people's items in a group chat; the user must also
    // resolve, or no name is drawn.
    if (p.name && user)
        drawRich(graphics, tools, user->name, tools.fonts.name28, p.nameFormat, kNameGrey, *p.name,
                 draw::RichTextMode::SingleLine);
}

void drawSpeech(draw::Graphics& graphics, const ItemTools& tools, const ChatItem& item,
                const ItemPlacement& p)
{
    // The bubble is null when the piece is missing or has no markers; the text is then drawn
    // without a bubble.
    if (const draw::StretchPicture* bubble = tools.bubbles.bubble(p.own))
        draw::drawStretchPiece(graphics, *bubble, p.box, 255);
    drawRich(graphics, tools, item.text, tools.fonts.text33, p.format, kBlack, p.text,
             draw::RichTextMode::MultiLine);
}

void drawVoice(draw::Graphics& graphics, const ItemTools& tools, const ChatItem& item, const ItemPlacement& p)
{
    if (const draw::StretchPicture* bubble = tools.bubbles.bubble(p.own))
        draw::drawStretchPiece(graphics, *bubble, p.box, 255);
    // Measured unbounded, drawn unbounded at the measured corner: a box cut to whole pixels
    // could be a fraction too narrow and push the last mark onto a hidden second line.
    draw::drawText(graphics, {p.text.x, p.text.y, 0, 0}, p.shownText, tools.fonts.voice25, kVoiceGrey,
                   p.format);
    // Only the others' messages can be unheard: the owner has heard their own.
    if (item.extra != kWeChatNoExtra && item.sender > 1) {
        // A 16 px red dot, 20 px right of the label's left edge and 40 px above its top.
        QPainterPath dot;
        dot.addEllipse(QRectF(p.text.x + 20, p.text.y - 40, 16, 16));
        graphics.fillPath(dot, draw::createSolidBrush(kUnreadRed));
    }
    const QImage icon = tools.context.pictures.picture(p.own ? kVoiceSend : kVoiceReceive);
    // The icon sits 69 px in from the right edge of an owner's bubble, or 40 px in from the left
    // edge of another's. The 17.5 is a fixed half-height, not the icon's measured height.
    const float x = p.own ? p.box.x + p.box.width - 69 : p.box.x + 40;
    drawIconAt(graphics, icon, x, p.box.y + p.box.height / 2 - 17.5f);
}

void drawCard(draw::Graphics& graphics, const ItemTools& tools, const ChatItem& item, const ItemPlacement& p)
{
    // A nonzero received flag selects the "_c" variants of both the card picture and the icon.
    const bool received = item.received != 0;
    const draw::RectF& b = p.box;
    draw::drawNineSlice(graphics, tools.context.pictures.picture(cardPiece(p.own, received)), b,
                        p.own ? kOwnCardCentre : kOtherCardCentre, 255, false);

    const QImage icon = tools.context.pictures.picture(cardIcon(item.kind, received));
    const float iconX = p.own ? b.x + 30 : b.x + 40;
    // A red packet's icon sits 3 px higher than a transfer's or a receipt's.
    const float iconY = item.kind == kWeChatRedPacket ? b.y + 24 : b.y + 27;
    draw::drawImageAt(graphics, icon, {iconX, iconY, 0, 0}, false);
    // The text column starts 15 px past the icon's actual width, so a wider icon pushes the texts
    // right.
    const float textX = iconX + static_cast<float>(icon.width()) + 15;

    const CardTexts texts = cardTexts(item, p.own, tools.header);
    drawRich(graphics, tools, texts.title, tools.fonts.text33, p.format, kWhite, {textX, b.y + 20, 322, 50},
             draw::RichTextMode::SingleLine);
    const draw::Font& subtitleFont =
        item.kind == kWeChatRedPacket ? tools.fonts.voice25 : tools.fonts.amount23;
    draw::drawText(graphics, {textX, b.y + 85, 0, 0}, texts.subtitle, subtitleFont, kWhite, p.format);
    // The footer goes in a 40-high box along the card's bottom edge, 20 px in from the left on the
    // owner's card and 30 px on another's.
    draw::drawText(graphics, {p.own ? b.x + 20 : b.x + 30, b.y + b.height - 40, 0, 40}, texts.footer,
                   tools.fonts.footer20, kFooterGrey, p.format);
}

void drawPicture(draw::Graphics& graphics, const ItemTools& tools, const ChatItem& item,
                 const ItemPlacement& p)
{
    // Drawn at natural size from the same cache whose size placePicture used for the box, so the
    // picture fills its box exactly.
    draw::drawImageAt(graphics, tools.caches.userPictures.picture(item.picture), {p.box.x, p.box.y, 0, 0},
                      false);
}

} // namespace

// For example, the owner's transfer under header "A" has the title "转账给A", and the subtitle is "￥"
// followed by the formatted text. Red packets and any other kind fall to the default, whose title
// is the item's own text.
CardTexts cardTexts(const ChatItem& item, bool own, const QString& header)
{
    switch (item.kind) {
    case kWeChatTransfer:
        return {own ? QStringLiteral("转账给") + header : QStringLiteral("转账给你"),
                QStringLiteral("￥") + draw::formatMoney(item.text, false), QStringLiteral("微信转账")};
    case kWeChatReceipt:
        return {QStringLiteral("已收钱"), QStringLiteral("￥") + draw::formatMoney(item.text, false),
                QStringLiteral("微信收钱")};
    default:
        return {item.text, QStringLiteral("领取红包"), QStringLiteral("微信红包")};
    }
}

// The outer optional records whether this side was looked up yet, and the inner one whether the
// piece exists with markers. A miss is therefore also remembered, and each side is looked up at
// most once per BubblePieces.
const draw::StretchPicture* BubblePieces::bubble(bool own)
{
    auto& slot = own ? own_ : other_;
    if (!slot)
        slot = pieces_.get(archive_.get(own ? kBubbleSend : kBubbleReceived)); // a copy: the cache may rehash
    // The pointer goes into this object's own slot, so it stays valid only as long as this
    // BubblePieces lives.
    return *slot ? &**slot : nullptr;
}

void drawItem(draw::Graphics& graphics, const ItemTools& tools, const ChatItem& item,
              const ItemPlacement& placement)
{
    // Notices draw no avatar. The six message kinds draw the avatar, then their body, with
    // transfer, receipt and red packet all drawn as cards. Unknown kinds draw nothing, just as
    // PageLayout::place gives them no room.
    switch (item.kind) {
    case kWeChatNotice:
        drawNotice(graphics, tools, placement);
        return;
    case kWeChatPacketNotice:
        drawPacketNotice(graphics, tools, item, placement);
        return;
    case kWeChatText:
    case kWeChatVoice:
    case kWeChatTransfer:
    case kWeChatReceipt:
    case kWeChatRedPacket:
    case kWeChatPicture:
        break;
    default:
        return;
    }
    drawAvatarAndName(graphics, tools, item, placement);
    if (item.kind == kWeChatText)
        drawSpeech(graphics, tools, item, placement);
    else if (item.kind == kWeChatVoice)
        drawVoice(graphics, tools, item, placement);
    else if (item.kind == kWeChatPicture)
        drawPicture(graphics, tools, item, placement);
    else
        drawCard(graphics, tools, item, placement);
}

} // namespace kelvora::pages::wechat
