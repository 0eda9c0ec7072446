// Drawing the Alipay-style transcript.
#include "pages/chat/alipay/alipay_page.h"

#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/colour.h"
#include "draw/emoji_markup.h"
#include "draw/money.h"
#include "draw/nine_slice.h"
#include "draw/text.h"
#include "pages/chat/alipay/alipay_controls.h"
#include "pages/chat/alipay/alipay_editor.h"
#include "pages/chat/alipay/alipay_layout.h"
#include "pages/chat/alipay/alipay_lists.h"
#include "pages/chat/chat_background.h"
#include "pages/chat/chat_page.h"
#include "pages/chat/two_sided_page.h"

#include <QPainterPath>
#include <algorithm>

namespace kelvora::pages {

using namespace alipay;

namespace {

// How far a card's one-line texts stay from its right edge.
constexpr float kCardTextMargin = 20;

// Colours of the transcript: kShade backs the notice and packet-notice boxes, kAvatarEdge frames
// each sided item's avatar and kUnreadRed fills a voice message's unread dot.
const draw::Argb kWhite = draw::makeArgb(0xFFFFFF);
const draw::Argb kBlack = draw::makeArgb(0x000000);
const draw::Argb kShade = draw::makeArgb(0x000000, 30);
const draw::Argb kAvatarEdge = draw::makeArgb(0x000000, 40);
const draw::Argb kTimeGrey = draw::makeArgb(0x8B8B8B);   // 139, 139, 139
const draw::Argb kNoticeBlue = draw::makeArgb(0xE79421); // 33, 148, 231
const draw::Argb kLinkBlue = draw::makeArgb(0xE98E10);   // 16, 142, 233
const draw::Argb kLightGrey = draw::makeArgb(0xA5A5A5);  // 165, 165, 165
const draw::Argb kNoteGrey = draw::makeArgb(0xA6A6A6);   // 166, 166, 166
const draw::Argb kUnreadRed = draw::makeArgb(0x3C33F4);  // 244, 51, 60
const draw::Argb kStripText = draw::makeArgb(0x333333);  // 51, 51, 51

// The stretchable centre of each side's bubble picture for the nine-slice draw. Only the left
// offset differs: 14 for own bubbles and 25 for the other side's.
const draw::RectF kOwnBubbleCentre{14, 56, 52, 10};
const draw::RectF kOtherBubbleCentre{25, 56, 52, 10};

// TwoSidedDrawing plus the page fonts. fonts refers to the PageFonts local to renderAlipayPage, so
// a Tools must not outlive that call.
struct Tools : TwoSidedDrawing {
    const PageFonts& fonts;
};

// Draws one text in the page's string format with the given alignment, which is Near unless
// another is passed.
void text(draw::Graphics& graphics, const draw::RectF& box, const QString& shown, const draw::Font& font,
          draw::Argb colour, draw::StringAlignment alignment = draw::StringAlignment::Near)
{
    draw::drawText(graphics, box, shown, font, colour, pageFormat(alignment));
}

// `shown` on one line of the card, shortened with "..." to end `margin` inside the card's
// right edge `cardRight` (a card is a fixed picture: a longer text ran out of it).
void cardLine(draw::Graphics& graphics, const draw::RectF& box, float cardRight, float margin,
              const QString& shown, const draw::Font& font, draw::Argb colour)
{
    // The width from the box's left edge to the margin before the card's edge, never negative. A
    // card edge at 600 with a margin of 20 and a box at 125 leaves 455 px; a box already past that
    // limit gets 0.
    const int room = std::max(0, static_cast<int>(cardRight - margin - box.x));
    text(graphics, box, draw::fitTextToWidth(shown, font, pageFormat(draw::StringAlignment::Near), room),
         font, colour);
}

void drawNotice(draw::Graphics& graphics, const Tools& tools, const ChatItem& item, const ItemPlacement& p)
{
    draw::fillRoundRect(graphics, p.box, 10, kShade);
    // A notice that twoColourNotice splits draws its first part white from the left and its second
    // part blue against the right of the same text box; any other notice is one white text.
    if (const auto parts = twoColourNotice(item.text)) {
        text(graphics, p.text, parts->first, tools.fonts.page30, kWhite);
        text(graphics, p.text, parts->second, tools.fonts.page30, kNoticeBlue, draw::StringAlignment::Far);
    } else {
        text(graphics, p.text, item.text, tools.fonts.page30, kWhite);
    }
}

// Packet-received notice: the shaded box, the red packet icon, then p.shownText as single-line
// rich text with emoji, followed by the blue word 红包.
void drawPacketNotice(draw::Graphics& graphics, const Tools& tools, const ItemPlacement& p)
{
    draw::fillRoundRect(graphics, p.box, 10, kShade);
    drawPictureAt(graphics, tools.piece(QStringLiteral("17\\hongbao.png")), p.icon.x, p.icon.y);
    draw::drawRichText(graphics, p.shownText, tools.fonts.page30, pageFormat(), kWhite, p.text,
                       draw::RichTextMode::SingleLine, tools.emoji, draw::EmojiSet::Zfb);
    // The blue word starts at the text box's right edge, at the box's mid height with zero height,
    // and gets its measured width plus 2 px.
    text(graphics, {p.text.x + p.text.width, p.box.y + p.box.height / 2, p.packetWordWidth + 2, 0},
         QStringLiteral("红包"), tools.fonts.page30, kLinkBlue);
}

// Draws an item that has a side: the avatar and its frame first, then the body for the item's kind
// inside p.box. Own items use own pictures and the own avatar.
void drawSided(draw::Graphics& graphics, const Tools& tools, const ChatItem& item, const ItemPlacement& p)
{
    draw::drawImageRect(graphics, p.own ? tools.ownAvatar : tools.otherAvatar, p.avatar);
    draw::drawFrame(graphics, p.avatar, draw::kFrameSolid, kAvatarEdge);
    const PageFonts& fonts = tools.fonts;
    const draw::RectF& b = p.box;
    switch (item.kind) {
    case kAlipayTransfer: {
        drawPictureAt(graphics, tools.piece(transferPiece(p.own)), b.x, b.y);
        // The amount's left edge is 105 px inside an own card, but a fixed x of 230 for the other
        // side's card; the note line starts 90 px left of it.
        const float a = p.own ? b.x + 105 : 230;
        // The amount is never cut: it shrinks to its 300 px on its baseline.
        draw::drawAmountText(graphics, {a, p.top + 65, 300, 35},
                             draw::formatMoney(item.text, false) + QStringLiteral("元"), fonts.page30, kWhite,
                             pageFormat(draw::StringAlignment::Near));
        // The note: one line on the card's foot (a second line crossed its edge).
        cardLine(graphics, {a - 90, p.top + 150, 420, 30}, b.x + b.width, kCardTextMargin, item.extra,
                 fonts.note29, kNoteGrey);
        return;
    }
    case kAlipayText:
    case kAlipayVoice: {
        // Text and voice share the nine-slice bubble, stretched to p.box.
        draw::drawNineSlice(graphics, tools.piece(bubblePiece(p.own)), b,
                            p.own ? kOwnBubbleCentre : kOtherBubbleCentre, 255, false);
        // Text is multi-line rich text, white in own bubbles and black in the other side's.
        if (item.kind == kAlipayText) {
            draw::drawRichText(graphics, item.text, fonts.text32, pageFormat(), p.own ? kWhite : kBlack,
                               p.text, draw::RichTextMode::MultiLine, tools.emoji, draw::EmojiSet::Zfb);
            return;
        }
        drawPictureAt(graphics, tools.piece(voiceMarkPiece(p.own)), p.icon.x, p.icon.y);
        text(graphics, p.text, p.shownText, fonts.page30, kLightGrey);
        // An unread voice from the other side gets a 16 px dot starting 28 px past the bubble's
        // right edge, level with the bubble's top.
        if (item.extra == kWeChatUnread && item.sender >= 2) {
            QPainterPath dot;
            dot.addEllipse(QRectF(b.x + b.width + 28, b.y, 16, 16));
            graphics.fillPath(dot, draw::createSolidBrush(kUnreadRed));
        }
        return;
    }
    case kAlipayRedPacket: {
        const QImage packet = tools.piece(redPacketPiece(p.own));
        drawPictureAt(graphics, packet, b.x, b.y);
        // The packet picture's own height places the type line at its foot: the line is 43 px high
        // and ends at p.top plus that height.
        const float h = static_cast<float>(packet.height());
        text(graphics, {b.x + (p.own ? 18 : 28), p.top + h - 43, 0, 43}, item.extra, fonts.packetType27,
             kLightGrey);
        // The greeting: one line beside the packet's icon, shortened to the card.
        cardLine(graphics, {b.x + (p.own ? 110 : 125), p.top + 47, 0, 0}, b.x + b.width, kCardTextMargin,
                 item.text, fonts.note29, kWhite);
        // The action text differs by side: 查看红包 on own packets, 领取红包 on received ones.
        text(graphics, {b.x + (p.own ? 110 : 130), p.top + 93, 0, 0},
             p.own ? QStringLiteral("查看红包") : QStringLiteral("领取红包"), fonts.note29, kWhite);
        return;
    }
    default: // pictures and videos
        // Pictures and videos draw the item's own bytes through the user-picture cache, with
        // p.box's corner as the origin.
        drawPictureAt(graphics, tools.caches.userPictures.picture(item.picture), b.x, b.y);
        return;
    }
}

// Chooses the drawing by kind. Notices, times and packet-received notices are drawn without an
// avatar, the six sided kinds go to drawSided, and any other kind draws nothing.
void drawItem(draw::Graphics& graphics, const Tools& tools, const ChatItem& item, const ItemPlacement& p)
{
    switch (item.kind) {
    case kAlipayNotice:
        drawNotice(graphics, tools, item, p);
        return;
    case kAlipayTime:
        // Times are grey text centred in the placement box.
        text(graphics, p.box, item.text, tools.fonts.time25, kTimeGrey, draw::StringAlignment::Center);
        return;
    case kAlipayPacketReceived:
        drawPacketNotice(graphics, tools, p);
        return;
    case kAlipayTransfer:
    case kAlipayText:
    case kAlipayVoice:
    case kAlipayRedPacket:
    case kAlipayPicture:
    case kAlipayVideo:
        drawSided(graphics, tools, item, p);
        return;
    default:
        return;
    }
}

// The add-friend strip over the page's top: a white band kStrangerStrip high across the screen
// width, the other side's avatar, the prompt, and a blue 添加 button whose right end sits 20 px
// inside the page width.
void drawAddFriendStrip(draw::Graphics& graphics, const Tools& tools, int screenWidth, int pageWidth)
{
    const float s = static_cast<float>(screenWidth);
    const float w = static_cast<float>(pageWidth);
    draw::fillRect(graphics, {0, 0, s, kStrangerStrip}, kWhite);
    draw::drawImageRect(graphics, tools.otherAvatar, {20, 20, 70, 70});
    text(graphics, {115, 0, s - 260, kStrangerStrip}, QStringLiteral("添加对方为朋友"), tools.fonts.page30,
         kStripText);
    const draw::RectF button{w - 140, 30, 120, 52};
    graphics.fillPath(draw::createRoundRectPath(button, 20), draw::createSolidBrush(kLinkBlue));
    text(graphics, button, QStringLiteral("添加"), tools.fonts.page30, kWhite, draw::StringAlignment::Center);
}

} // namespace

// Draws the background, then the shown items as PageLayout places them, then the stranger strip.
// The returned height is the layout's running position after the last placed item, truncated to
// whole pixels.
int renderAlipayPage(draw::Graphics& graphics, const screen::PageContext& context)
{
    const screen::ComposeCaches composeCaches(context.caches);
    screen::RenderCaches& caches = composeCaches.get();
    const core::Form& form = context.form;
    const PageFonts fonts(context.fonts);
    // Tools' base gets the context, the composed caches and the page's chat family; the fonts
    // follow it.
    const Tools tools{{context, caches, kAlipayChat}, fonts};

    const int width = context.layers.page.width();
    const int height = context.layers.page.height();
    const int screenWidth = context.screen().width();
    drawChatBackground(graphics, form, caches, kAlipayChat.background, width, height);
    // Anti-aliasing is set after the background fill, so it applies only to the items and the
    // strip.
    graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);

    const bool stranger = form.checked(kStranger);
    // The layout is told whether the stranger strip is shown and is given the title text, the
    // widths, the fonts and the pictures it needs to place items.
    PageLayout layout(screenWidth, width, stranger, form.text(kTitleBox), fonts, context.pictures, caches);
    {
        // The guard restores the transform when this block ends, so only the items scroll and the
        // strip below is drawn at the top of the page.
        draw::Graphics::SaveGuard scrolled(graphics);
        graphics.translate(0, -context.scroll);
        drawShownChatItems(context, alipayLists(context).items, layout,
                           [&](const ChatItem& item, const ItemPlacement& placement) {
                               drawItem(graphics, tools, item, placement);
                           });
    }
    if (stranger)
        drawAddFriendStrip(graphics, tools, screenWidth, width);
    return draw::truncatePixel(layout.runningY());
}

} // namespace kelvora::pages
