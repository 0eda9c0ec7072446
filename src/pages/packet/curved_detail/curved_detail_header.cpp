// The red header of the QQ red-packet detail.
#include "pages/packet/curved_detail/curved_detail_header.h"

#include "draw/canvas_pictures.h"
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
    band.moveTo(0, 0);
    band.lineTo(width, 0);
    band.lineTo(width, kHeaderBottom);
    band.cubicTo(middle + kCurveHalfSpan, curveY, middle - kCurveHalfSpan, curveY, 0, kHeaderBottom);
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
    packet::drawAnchored(graphics, form.text(kGreeting), small, gold, middle, 95, Anchor::Centre);

    const QString total = form.text(kTotal);
    const draw::Font large = packet::pageFont(context.fonts, 98);
    packet::drawAnchored(graphics, total, large, gold, middle, 192, Anchor::Centre);
    const float totalWidth = packet::anchoredWidth(total, large);
    packet::drawAnchored(graphics, QStringLiteral("共"), small, gold, middle - totalWidth / 2 - 37, 185,
                         Anchor::Left, Line::Top);
    packet::drawAnchored(graphics, QStringLiteral("元"), small, gold, middle + totalWidth / 2 - 25, 185,
                         Anchor::Left, Line::Top);
}

void drawSender(draw::Graphics& graphics, const screen::PageContext& context,
                resources::DecodedPictures& pictures, int avatarTop, int alpha)
{
    const int width = context.layers.page.width();
    const QImage avatar = pictures.picture(context.form.picture(kSenderIcon));
    draw::drawCircleImageAlpha(graphics, avatar, width / 2 - kAvatarSize / 2, avatarTop, kAvatarSize,
                               kAvatarSize, alpha);
    packet::drawAnchored(graphics, QStringLiteral("%1的红包").arg(context.form.text(kSenderName)),
                         packet::pageFont(context.fonts, 37), packet::rgb(0x000000, alpha), width / 2.0f,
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
