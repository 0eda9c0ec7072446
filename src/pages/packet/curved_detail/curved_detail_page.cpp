// The QQ red-packet detail with the curved header.
#include "pages/packet/curved_detail/curved_detail_page.h"

#include "draw/canvas_pictures.h"
#include "draw/money.h"
#include "pages/packet/curved_detail/curved_detail_controls.h"
#include "pages/packet/curved_detail/curved_detail_header.h"
#include "pages/packet/curved_detail/curved_detail_lists.h"
#include "pages/packet/packet_money.h"
#include "pages/packet/packet_text.h"
#include "screen/render_caches.h"

namespace kelvora::pages {

using namespace curved_detail;
using packet::Anchor;

namespace {

// How far past a row its drawing may reach (anti-aliased edges): rows this close to the
// visible band are still drawn.
constexpr int kDrawSlack = 8;

// The summary text sits at the left margin. "继续发送" is right-aligned at the same line only while
// "自己的红包" is checked. The separator at kClaimListTop (625) is the line the first share's row
// starts on.
void drawSummary(draw::Graphics& graphics, const screen::PageContext& context)
{
    const int width = context.layers.page.width();
    const draw::Font font = packet::pageFont(context.fonts, 28);
    // Centred in the box (25, 565, 0, 60).
    constexpr float kSummaryLine = 595;
    packet::drawAnchored(graphics, claimSummary(context), font, packet::rgb(0x797979), 25, kSummaryLine,
                         Anchor::Left);
    if (context.form.checked(kOwnPacket))
        packet::drawAnchored(graphics, QStringLiteral("继续发送"), font, packet::rgb(0xD2485C),
                             static_cast<float>(width - 25), kSummaryLine, Anchor::Right);
    packet::drawSeparator(graphics, 0, static_cast<float>(width), kClaimListTop);
}

// These fonts are built once per render (37 and 25) and shared by every drawn row.
struct RowFonts {
    draw::Font large;
    draw::Font small;
};

// The row is 133 pixels high. The avatar is an 80×80 circle at (24, top+26), and the name and
// amount share the line at top+50.
void drawClaim(draw::Graphics& graphics, const PacketClaim& claim, int top, int width, const RowFonts& fonts,
               resources::DecodedPictures& pictures)
{
    const auto y = static_cast<float>(top);
    draw::drawCircleImage(graphics, pictures.picture(claim.avatar), 24, top + 26, 80, 80);
    const draw::Argb black = packet::rgb(0x000000);
    // Shares are money with two decimals, as the app prints them ("0.50元" beside "12.34元").
    const QString amount = draw::formatCents(claim.amount) + QStringLiteral("元");
    const auto right = static_cast<float>(width - 25);
    packet::drawAnchored(graphics, amount, fonts.large, black, right, y + 50, Anchor::Right);
    // The name is bounded by the amount's left edge, so a long name stops before the amount. The
    // time below it may run to the right margin.
    packet::drawLeftBefore(graphics, claim.name, fonts.large, black, 128, y + 50,
                           right - packet::anchoredWidth(amount, fonts.large));
    packet::drawLeftBefore(graphics, claim.time, fonts.small, packet::rgb(0x787878), 130, y + 95, right);
}

// The rule under row `index` (whose bottom is `bottom`): the first is followed by a grey band
// between two full lines, the others by a line indented to the name.
void drawClaimSeparator(draw::Graphics& graphics, int index, int bottom, int width)
{
    const auto right = static_cast<float>(width);
    const auto y = static_cast<float>(bottom);
    // Only the first row gets the 20-pixel grey band, which claimRowTop adds before row 1.
    if (index == 0) {
        graphics.fillRect(QRectF(0, y, width, kFirstClaimBand),
                          QBrush(draw::toQColor(packet::rgb(0xF8F9FA))));
        packet::drawSeparator(graphics, 0, right, y);
        packet::drawSeparator(graphics, 0, right, y + kFirstClaimBand);
    } else {
        packet::drawSeparator(graphics, 30, right, y);
    }
}

// The grey starts 163 pixels above the content's end, inside the 164-pixel footer, with the
// balance note at 112 above the end.
void drawFooter(draw::Graphics& graphics, const screen::PageContext& context, int contentHeight)
{
    const int width = context.layers.page.width();
    // The grey reaches far below the content, so a short page ends grey, not white.
    graphics.fillRect(QRectF(0, contentHeight - 163, width, contentHeight),
                      QBrush(draw::toQColor(packet::rgb(0xF8F9FA))));
    packet::drawBalanceNote(graphics, context.fonts, width, static_cast<float>(contentHeight - 112));
}

} // namespace

// Row 0 starts at 625. Row 1 starts at 625+133+20 = 778, after the first row's band, and row 2 at
// 911. A negative index is treated as 0.
int claimRowTop(int index)
{
    if (index <= 0)
        return kClaimListTop;
    return kClaimListTop + kClaimRowHeight + kFirstClaimBand + (index - 1) * kClaimRowHeight;
}

// claimRowTop(claims) is the bottom of the last row. With 0 shares the height is 625+164 = 789,
// with 1 share it is 778+164 = 942, and with 20 shares it is 3305+164 = 3469.
int curvedDetailContentHeight(int claims)
{
    return (claims > 0 ? claimRowTop(claims) : kClaimListTop) + kClaimFooterHeight;
}

// The share count is printed as typed, while the comparison uses its parsed number, so holding as
// many shares or more reads as finished. The remainder is the total less the sum of the shares,
// for example total 1.00 with shares 0.30 and 0.20 leaves 0.5, formatted by moneyText.
QString claimSummary(const screen::PageContext& context)
{
    const core::Form& form = context.form;
    const auto& claims = curvedDetailLists(context).claims;
    const int claimed = static_cast<int>(claims.size());
    if (claimed >= form.number(kShareCount))
        return QStringLiteral("%1个红包，已领完").arg(claimed);
    QStringList amounts;
    amounts.reserve(claimed);
    for (const PacketClaim& claim : claims)
        amounts.push_back(claim.amount);
    const double remaining =
        packet::amountValue(form.text(kTotal)) - static_cast<double>(packet::sumAmounts(amounts));
    return QStringLiteral("领取%1/%2个，剩余%3元")
        .arg(claimed)
        .arg(form.text(kShareCount), packet::moneyText(remaining));
}

// The steps run in this order: an opaque clear without smoothing, then anti-aliased drawing of the
// header, summary, visible rows and footer.
int renderCurvedDetailPage(draw::Graphics& graphics, const screen::PageContext& context)
{
    const int width = context.layers.page.width();
    const int height = context.layers.page.height();
    const screen::ComposeCaches composeCaches(context.caches);
    screen::RenderCaches& caches = composeCaches.get();

    {
        draw::Graphics::SaveGuard plain(graphics);
        graphics.setSmoothingMode(draw::SmoothingMode::None);
        graphics.clear(0xFFFFFFFF); // opaque: a scroll redraws the layer without clearing it first
    }
    graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);
    drawHeader(graphics, context, caches.userPictures);
    drawSummary(graphics, context);

    const auto& claims = curvedDetailLists(context).claims;
    const RowFonts fonts{packet::pageFont(context.fonts, 37), packet::pageFont(context.fonts, 25)};
    // This is the visible band in page coordinates, widened by kDrawSlack on both sides.
    const int visibleTop = context.scroll - kDrawSlack;
    const int visibleBottom = context.scroll + height + kDrawSlack;
    for (int i = 0; i < static_cast<int>(claims.size()); ++i) {
        const int top = claimRowTop(i);
        const int bottom = top + kClaimRowHeight;
        // The first row's band counts toward the row's bottom. Rows wholly above the band are
        // skipped, and because tops rise with the index, the first row below it ends the loop. At
        // scroll 1000, row 1 ends at 931 (below 992) and is skipped, while row 2 (911–1044) is
        // drawn.
        if (bottom + kFirstClaimBand < visibleTop)
            continue;
        if (top > visibleBottom)
            break;
        drawClaim(graphics, claims[static_cast<std::size_t>(i)], top, width, fonts, caches.userPictures);
        drawClaimSeparator(graphics, i, bottom, width);
    }

    // The height covers all shares, not just the drawn ones.
    const int contentHeight = curvedDetailContentHeight(static_cast<int>(claims.size()));
    drawFooter(graphics, context, contentHeight);
    return contentHeight;
}

} // namespace kelvora::pages
