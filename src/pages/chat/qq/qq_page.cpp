// Drawing the QQ-style transcript and the red-packet view over it.
#include "pages/chat/qq/qq_page.h"

#include "draw/canvas_bitmaps.h"
#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/colour.h"
#include "draw/emoji_markup.h"
#include "draw/money.h"
#include "draw/nine_slice.h"
#include "draw/picture_frame.h"
#include "draw/text.h"
#include "pages/chat/chat_background.h"
#include "pages/chat/chat_page.h"
#include "pages/chat/qq/qq_bubble_styles.h"
#include "pages/chat/qq/qq_controls.h"
#include "pages/chat/qq/qq_editor.h"
#include "pages/chat/qq/qq_layout.h"
#include "pages/chat/qq/qq_lists.h"
#include "pages/chat/two_sided_page.h"
#include "pages/packet/box_text.h"

#include <algorithm>

namespace kelvora::pages {

using namespace qq;

namespace {

const draw::Argb kWhite = draw::makeArgb(0xFFFFFF);
const draw::Argb kBlack = draw::makeArgb(0x000000);
const draw::Argb kNoticeGrey = draw::makeArgb(0x54584F);   // 80, 88, 84
const draw::Argb kGreetingGold = draw::makeArgb(0x68B6F2); // 242, 182, 104
const draw::Argb kNoteGrey = draw::makeArgb(0x8C8C8C);     // 140, 140, 140
const draw::Argb kStripBlue = draw::makeArgb(0xFEEECD);    // 205, 238, 254
const draw::Argb kStripLine = draw::makeArgb(0xE4D9B9);    // 185, 217, 228
const draw::Argb kAmountGold = draw::makeArgb(0x73DCFF);   // 255, 220, 115
const draw::Argb kViewShade = draw::makeArgb(0x000000, 150);

const QString kShadePiece = QStringLiteral("16_21\\半透明中间气泡.png");
const QString kPacketNoticePiece = QStringLiteral("16_21\\领取红包.png");
const QString kUnfriendPiece = QStringLiteral("16_21\\解除关系.png");
const QString kAddFriendPiece = QStringLiteral("16_21\\加为好友.png");
const QString kPacketViewPiece = QStringLiteral("16_21\\红包_2.png");

const draw::RectF kPacketNoticeCentre{60, 10, 15, 30};
const draw::RectF kOwnFrameCentre{31, 30, 20, 10};
const draw::RectF kOtherFrameCentre{42, 29, 16, 13};

// The red-packet view: the transcript shrunk to this and stretched back blurs it.
constexpr float kTranscriptBlurScale = 0.12f;
constexpr float kBlurOverhang = 6;
// The least room kept above and below the red-packet pop-up in the page layer.
constexpr float kPopUpMargin = 10;

draw::StringFormat pageFormat(draw::StringAlignment alignment = draw::StringAlignment::Near)
{
    return {0, alignment, draw::StringAlignment::Center};
}

struct Tools : TwoSidedDrawing {
    const PageFonts& fonts;

    void stretch(draw::Graphics& graphics, const QString& name, const draw::RectF& box) const
    {
        draw::drawStretchPiece(graphics, caches.stretchPieces, context.archive.get(name), box);
    }
    void rich(draw::Graphics& graphics, const QString& text, const draw::Font& font, draw::Argb colour,
              const draw::RectF& box) const
    {
        draw::drawRichText(graphics, text, font, pageFormat(), colour, box, draw::RichTextMode::MultiLine,
                           emoji, draw::EmojiSet::Qq);
    }
};

// The middle of the `source` part of the photo with the box's proportions, scaled into `box`
// and cut to its rounded corners (a diameter of 50).
void drawRoundedPhoto(draw::Graphics& graphics, const QImage& photo, const QRect& source,
                      const draw::RectF& box)
{
    const int width = draw::truncatePixel(box.width);
    const int height = draw::truncatePixel(box.height);
    if (photo.isNull() || width <= 0 || height <= 0)
        return;
    // Cropped again to the box's own shape: the frame's part has the frame's proportions, and
    // the box, inset unevenly in it, is a little narrower; scaled into it the photo was squashed.
    const draw::FrameFit shape = draw::fitFrame(source.size(), -1, height, width, width);
    const QRect part = shape.source.translated(source.topLeft());
    if (part.isEmpty())
        return;
    const QImage shown = part == photo.rect() ? photo : photo.copy(part);
    QBrush brush(shown.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    brush.setTransform(QTransform::fromTranslate(box.x, box.y));
    graphics.fillPathAsPicture(draw::createRoundRectPath(box, 50), brush);
}

void drawItem(draw::Graphics& graphics, const Tools& tools, const ChatItem& item, const ItemPlacement& p)
{
    const PageFonts& fonts = tools.fonts;
    switch (item.kind) {
    case kQqNotice: {
        const bool shaded = item.extra == QStringLiteral("带黑框");
        if (shaded)
            tools.stretch(graphics, kShadePiece, p.box);
        draw::drawText(graphics, p.text, item.text, fonts.notice22, shaded ? kWhite : kNoticeGrey,
                       pageFormat());
        return;
    }
    case kQqPacketNotice:
        draw::drawNineSlice(graphics, tools.piece(kPacketNoticePiece), p.box, kPacketNoticeCentre, 255,
                            false);
        tools.rich(graphics, p.shownText, fonts.packetNotice26, kWhite, p.text);
        return;
    case kQqText:
    case kQqVoice:
    case kQqPoke:
    case kQqRedPacket:
    case kQqTransfer:
    case kQqPicture:
        break;
    default:
        return;
    }
    const QImage& avatar = p.own ? tools.ownAvatar : tools.otherAvatar;
    draw::drawCircleImage(graphics, avatar, static_cast<int>(p.avatar.x), static_cast<int>(p.avatar.y),
                          kAvatarSide, kAvatarSide);
    const int sender = p.own ? 1 : 2;
    switch (item.kind) {
    case kQqText:
        tools.stretch(graphics, bubblePiece(item.option, sender), p.box);
        tools.rich(graphics, item.text, fonts.text35, qqBubbleTextColour(item.option + 1, item.sender),
                   p.text);
        return;
    case kQqVoice:
        tools.stretch(graphics, bubblePiece(item.option, sender), p.box);
        drawPictureAt(graphics, tools.piece(voiceIconPiece(item)), p.icon.x, p.icon.y);
        // A length is a number: never cut, it shrinks to its room.
        draw::drawAmountText(graphics, p.text, p.shownText, fonts.voice25,
                             qqBubbleTextColour(item.option + 1, item.sender),
                             pageFormat(p.own ? draw::StringAlignment::Far : draw::StringAlignment::Near));
        return;
    case kQqPoke:
        tools.stretch(graphics, bubblePiece(0, sender), p.box);
        draw::drawImageRect(graphics, tools.piece(pokeIconPiece(p.own)), p.icon);
        draw::drawText(graphics, p.text, p.own ? QStringLiteral("戳了一下") : QStringLiteral("戳了你一下"),
                       fonts.poke, p.own ? kWhite : kBlack, pageFormat());
        return;
    case kQqRedPacket: {
        // Without its card (a type the archive has no card for) the greeting has nothing to
        // sit on.
        if (p.box.width <= 12)
            return;
        drawPictureAt(graphics, tools.piece(redPacketPiece(item)), p.box.x, p.box.y);
        const float x = p.own ? p.box.x : 122;
        // The greeting is one line on the card, shortened with "..." when longer (its 100-px
        // box cut a second line in half).
        const draw::StringFormat format = pageFormat(draw::StringAlignment::Center);
        const float width = p.box.width - 12;
        draw::drawText(graphics, {x, p.top + 135, width, 100},
                       draw::fitTextToWidth(item.text, fonts.greeting40, format, static_cast<int>(width)),
                       fonts.greeting40, kGreetingGold, format);
        return;
    }
    case kQqTransfer: {
        drawPictureAt(graphics, tools.piece(transferPiece(p.own)), p.box.x, p.box.y);
        const float a = p.own ? p.box.x + 19 : 143;
        // The amount: never cut or shortened; it shrinks to the card's 300 px on its baseline.
        draw::drawAmountText(graphics, {a, p.top + 30, 300, 50},
                             draw::formatMoney(item.text, false) + QStringLiteral("元"), fonts.amount50,
                             kWhite, pageFormat());
        // The note: one line, shortened with "..." to the card (two lines crossed its edge).
        const float noteWidth = std::min(420.0f, p.box.x + p.box.width - a - 20);
        if (noteWidth > 0)
            draw::drawText(
                graphics, {a, p.top + 150, noteWidth, 60},
                draw::fitTextToWidth(item.extra, fonts.voice25, pageFormat(), static_cast<int>(noteWidth)),
                fonts.voice25, kNoteGrey, pageFormat());
        return;
    }
    default: { // the picture
        if (p.box.width <= 0)
            return;
        draw::drawNineSlice(
            graphics,
            tools.piece(p.own ? QStringLiteral("16_21\\8_Send.png") : QStringLiteral("16_21\\8_Receive.png")),
            p.box, p.own ? kOwnFrameCentre : kOtherFrameCentre, 255, false);
        drawRoundedPhoto(graphics, itemPhoto(item, tools.caches), p.photoSource, p.icon);
        return;
    }
    }
}

void drawStrangerStrip(draw::Graphics& graphics, const Tools& tools, int screenWidth)
{
    const float s = static_cast<float>(screenWidth);
    draw::fillRect(graphics, {0, 0, s, kStrangerStrip}, kStripBlue);
    draw::drawLine(graphics, kStripLine, s / 2, 0, s / 2, kStrangerStrip);
    draw::drawLine(graphics, kStripLine, 0, kStrangerStrip - 1, s, kStrangerStrip - 1);
    draw::drawImageAt(graphics, tools.piece(kUnfriendPiece), {0, 0, s / 2, kStrangerStrip}, true);
    draw::drawImageAt(graphics, tools.piece(kAddFriendPiece), {s / 2, 0, s / 2, kStrangerStrip}, true);
}

// The transcript, its background and the strip; the running position after the last item.
float drawTranscript(draw::Graphics& graphics, const Tools& tools)
{
    const screen::PageContext& context = tools.context;
    const int width = context.layers.page.width();
    const int height = context.layers.page.height();
    const int screenWidth = context.screen().width();
    const core::Form& form = context.form;
    drawChatBackground(graphics, form, tools.caches, kQqChat.background, width, height);
    graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);

    const bool stranger = form.checked(kStranger);
    PageLayout layout(screenWidth, width, stranger, tools.fonts, context.pictures, tools.caches);
    {
        draw::Graphics::SaveGuard scrolled(graphics);
        graphics.translate(0, -context.scroll);
        drawShownChatItems(context, qqLists(context).items, layout,
                           [&](const ChatItem& item, const ItemPlacement& placement) {
                               drawItem(graphics, tools, item, placement);
                           });
    }
    if (stranger)
        drawStrangerStrip(graphics, tools, screenWidth);
    return layout.runningY();
}

void drawPacketView(draw::Graphics& graphics, const Tools& tools, const QImage& transcript)
{
    const screen::PageContext& context = tools.context;
    const float w = static_cast<float>(context.layers.page.width());
    const float h = static_cast<float>(context.layers.page.height());
    // Stretched a little past every edge, not only the right and bottom ones: sampled at the
    // edge, the small copy fades out, and the layer's white would show as a line there.
    draw::drawImageRect(graphics, draw::scaleImage(transcript, kTranscriptBlurScale),
                        {-kBlurOverhang, -kBlurOverhang, w + 8 + kBlurOverhang, h + 8 + kBlurOverhang});
    draw::fillWholeRect(graphics, {0, 0, w, h}, kViewShade);

    const QImage popUp = tools.piece(kPacketViewPiece);
    const QSize screen = context.screen();
    int px = screen.width() / 2 - popUp.width() / 2;
    int py = screen.height() / 2 - popUp.height() / 2 - context.layers.bars.height();
    draw::Graphics::SaveGuard fitted(graphics);
    // Where the page layer is shorter than the pop-up (640 × 960), the pop-up is scaled down
    // about the layer's centre so that its rounded bottom shows above the input bar.
    const float room = h - 2 * kPopUpMargin;
    if (popUp.height() > 0 && static_cast<float>(popUp.height()) > room && room > 0) {
        const float k = room / static_cast<float>(popUp.height());
        const float cx = static_cast<float>(screen.width()) / 2;
        graphics.translate(cx, h / 2);
        graphics.scale(k, k);
        graphics.translate(-cx, -h / 2);
        py = static_cast<int>(h / 2) - popUp.height() / 2;
    }
    drawPictureAt(graphics, popUp, static_cast<float>(px), static_cast<float>(py));
    graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);
    draw::drawCircleImage(graphics, tools.otherAvatar, px + 235, py + 105, 128, 128);

    const core::Form& form = context.form;
    const draw::StringFormat centred{0, draw::StringAlignment::Center, draw::StringAlignment::Center};
    const float x = static_cast<float>(px);
    const float y = static_cast<float>(py);
    const float pw = static_cast<float>(popUp.width());
    // The sender and the greeting are centred single lines, shortened with "..." between the
    // pop-up's margins (they wrapped onto each other and onto the amount).
    const int lineRoom = std::max(0, popUp.width() - 2 * packet::kScreenMargin);
    const draw::Font font36 = draw::makeFont(context.fonts, 1, 36);
    draw::drawText(
        graphics, {x, y + 285, pw, 0},
        draw::fitTextToWidth(QStringLiteral("来自") + form.text(kTitleBox), font36, centred, lineRoom),
        font36, kWhite, centred);
    draw::drawText(graphics, {x, y + 340, pw, 0},
                   draw::fitTextToWidth(form.text(kViewGreeting), font36, centred, lineRoom), font36, kWhite,
                   centred);

    // The amount is never cut or shortened: it shrinks, on its baseline, to the room the margins
    // leave with "元" after it on either side (so it stays centred).
    const QString amount = draw::formatMoney(form.text(kViewAmount), false);
    const draw::Font font100 = draw::makeFont(context.fonts, 1, 100);
    const draw::Font font30 = draw::makeFont(context.fonts, 1, 30);
    const draw::RectF a = draw::measureText(amount, font100, centred, {}).bounds;
    const float yuanOverhang =
        draw::measureText(QStringLiteral("元"), font30, draw::StringFormat{}, {}).bounds.width - 10;
    const draw::Font shown = draw::shrinkToFit(amount, font100, lineRoom - 2 * std::max(0.0f, yuanOverhang));
    float amountWidth = a.width;
    if (shown.emSize == font100.emSize || !font100.isValid()) {
        draw::drawText(graphics, {x, y + 460, pw, 0}, amount, font100, kAmountGold, centred);
    } else {
        const draw::RectF s = draw::measureText(amount, shown, centred, {}).bounds;
        // Centred on y + 460, the line's baseline lies its ascent below its top: keep it there.
        const auto ascentLost =
            static_cast<float>((font100.emSize - shown.emSize) * font100.primaryFace()->ascentEm());
        draw::drawText(graphics, {x, y + 460 + (s.height - a.height) / 2 + ascentLost, pw, 0}, amount, shown,
                       kAmountGold, centred);
        amountWidth = s.width;
    }
    draw::drawText(graphics, {x + pw / 2 + amountWidth / 2 - 10, y + 460 + a.height - 140, 0, 0},
                   QStringLiteral("元"), font30, kAmountGold, draw::StringFormat{});
}

} // namespace

int renderQqPage(draw::Graphics& graphics, const screen::PageContext& context)
{
    const screen::ComposeCaches composeCaches(context.caches);
    screen::RenderCaches& caches = composeCaches.get();
    const PageFonts fonts(context.fonts);
    const Tools tools{{context, caches, kQqChat}, fonts};
    if (context.pageType != kQqPacketViewPageType)
        return draw::truncatePixel(drawTranscript(graphics, tools));

    QImage transcript = draw::createCanvasBitmap(context.layers.page.width(), context.layers.page.height());
    float runningY = 0;
    if (!transcript.isNull()) {
        draw::Graphics offscreen(transcript);
        runningY = drawTranscript(offscreen, tools);
    }
    drawPacketView(graphics, tools, transcript);
    return draw::truncatePixel(runningY);
}

} // namespace kelvora::pages
