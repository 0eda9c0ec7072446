// The red header of the QQ red-packet detail.
#include "pages/packet/curved_detail/curved_detail_header.h"

#include "draw/text.h"

#include "draw/canvas_pictures.h"
#include "draw/money.h"
#include "pages/packet/curved_detail/curved_detail_controls.h"
#include "pages/packet/packet_text.h"

#include <QPainterPath>
#include <algorithm>

namespace kelvora::pages::curved_detail {

namespace {

using packet::Anchor;
using packet::Line;

constexpr int kHeaderBottom = 425;
constexpr int kCurveRest = 355;
constexpr int kCurveHalfSpan = 70; // the control points' distance from the middle
constexpr int kAvatarSize = 140;
const draw::Argb kRed = packet::rgb(0xCF3A50);
constexpr std::uint32_t kGold = 0xFBD49D;

void fillRedBand(draw::Graphics& graphics, int width, int curveY)
{
    // The rectangle down to the bottom edge less the part between the edge and the curve, drawn
    // as one outline: as two figures filled odd-even, their shared bottom edge would leave an
    // anti-aliased hairline across the white under the curve.
    QPainterPath band;
    const qreal middle = width / 2.0;
    // Its left side a pixel past the layer's edge: anti-aliased on the edge itself, the first
    // column was only half covered and showed light.
    band.moveTo(-1, 0);
    band.lineTo(width, 0);
    band.lineTo(width, kHeaderBottom);
    band.cubicTo(middle + kCurveHalfSpan, curveY, middle - kCurveHalfSpan, curveY, 0, kHeaderBottom);
    band.lineTo(-1, kHeaderBottom);
    band.closeSubpath();
    graphics.fillPath(band, QBrush(draw::toQColor(kRed)));
    // Above the page's top, so a page pulled down shows red behind the title bar.
    graphics.fillRect(QRectF(0, -20, width, 25), QBrush(draw::toQColor(kRed)));
}

void drawGoldTexts(draw::Graphics& graphics, const screen::PageContext& context, int alpha)
{
    const core::Form& form = context.form;
    const float middle = context.layers.page.width() / 2.0f;
    const draw::Argb gold = packet::rgb(kGold, alpha);
    const draw::Font small = packet::pageFont(context.fonts, 37);
    const int room = context.layers.page.width() - 2 * packet::kScreenMargin;
    // The greeting: one centred line between the screen's margins, shortened with "...".
    packet::drawAnchored(graphics, packet::fitLine(context.fonts, form.text(kGreeting), 37, room), small,
                         gold, middle, 95, Anchor::Centre);

    // The total: never cut or shortened; it shrinks so that it keeps between the margins with
    // "共" before it and "元" after it.
    const QString total = draw::formatCents(form.text(kTotal));
    const draw::Font large = draw::shrinkToFit(total, packet::pageFont(context.fonts, 98),
                                               room - 2 * packet::anchoredWidth(QStringLiteral("共"), small));
    packet::drawAnchored(graphics, total, large, gold, middle, 192, Anchor::Centre);
    const float totalWidth = packet::anchoredWidth(total, large);
    packet::drawAnchored(graphics, QStringLiteral("共"), small, gold, middle - totalWidth / 2 - 37, 185,
                         Anchor::Left, Line::Top);
    // "元" starts where the last digit's advance ends (the total's box less its padding), so
    // its own padding is the gap: it never touches the digit, whatever size the total shrank to.
    const auto totalPadding = static_cast<float>(large.emSize / 6);
    packet::drawAnchored(graphics, QStringLiteral("元"), small, gold, middle + totalWidth / 2 - totalPadding,
                         185, Anchor::Left, Line::Top);
}

void drawSender(draw::Graphics& graphics, const screen::PageContext& context,
                resources::DecodedPictures& pictures, int avatarTop, int alpha)
{
    const int width = context.layers.page.width();
    const QImage avatar = pictures.picture(context.form.picture(kSenderIcon));
    draw::drawCircleImageAlpha(graphics, avatar, width / 2 - kAvatarSize / 2, avatarTop, kAvatarSize,
                               kAvatarSize, alpha);
    // "<sender>的红包": one centred line between the margins, the name shortened with "..." so
    // that "的红包" always shows.
    const draw::Font font = packet::pageFont(context.fonts, 37);
    const QString packetOf = QStringLiteral("的红包");
    const int room =
        width - 2 * packet::kScreenMargin - static_cast<int>(packet::anchoredWidth(packetOf, font));
    packet::drawAnchored(graphics,
                         packet::fitLine(context.fonts, context.form.text(kSenderName), 37, room) + packetOf,
                         font, packet::rgb(0x000000, alpha), width / 2.0f,
                         static_cast<float>(avatarTop + kAvatarSize + 30), Anchor::Centre);
}

} // namespace

int curveControlY(int scroll)
{
    return std::min(kHeaderBottom,
                    draw::truncatePixel(static_cast<float>(kCurveRest + scroll * (7.0 / 9.0))));
}

int headerTextAlpha(int curveY)
{
    if (curveY >= kHeaderBottom)
        return 0;
    const float share = static_cast<float>(kHeaderBottom - curveY) / kCurveHalfSpan;
    return draw::truncatePixel(share * 175 + 80);
}

int senderAlpha(int onScreen)
{
    if (onScreen - 190 > 0)
        return 255;
    if (onScreen - 10 > 0)
        return onScreen + 65;
    return 0;
}

void drawHeader(draw::Graphics& graphics, const screen::PageContext& context,
                resources::DecodedPictures& pictures)
{
    const int curveY = curveControlY(context.scroll);
    fillRedBand(graphics, context.layers.page.width(), curveY);
    drawGoldTexts(graphics, context, headerTextAlpha(curveY));
    const int avatarTop = curveY - 55;
    drawSender(graphics, context, pictures, avatarTop, senderAlpha(avatarTop - context.scroll));
}

} // namespace kelvora::pages::curved_detail
