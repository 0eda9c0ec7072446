// The red-packet detail with reactions: drawn in page coordinates with the scroll position
// subtracted by hand, so the reaction bar stays fixed.
#include "pages/packet/reactions_detail/reactions_detail_page.h"

#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/money.h"
#include "pages/packet/box_text.h"
#include "pages/packet/reactions_detail/reactions_detail_controls.h"
#include "pages/packet/reactions_detail/reactions_detail_lists.h"
#include "screen/render_caches.h"

namespace kelvora::pages {

using namespace reactions_detail;
using draw::RectF;
using packet::BoxText;
using packet::drawBoxText;
using packet::rgb;
using packet::StringAlignment;

namespace {

// Heights in page pixels of the grey summary band, of each share row and of the fixed bottom bar;
// the renderer adds them up to return the content height.
constexpr int kBandHeight = 74;
constexpr int kRowHeight = 145;
constexpr int kBottomBar = 91;
constexpr float kTextLeft = 178; // the header's texts, right of the avatar
constexpr float kMargin = 30;
constexpr float kShareTextLeft = 173; // a share's name and time, right of its avatar
constexpr float kStampLeft = 164;     // the "已领完" stamp, from the right edge

const QString kCurrency = QStringLiteral("元");
const QString kAllClaimedPicture = QStringLiteral("19_20\\已领完.png");
const QString kTriangle = QStringLiteral("19_20\\20_选项三角形.png");
const QString kMineBadge = QStringLiteral("19_20\\我.png");
const QString kHeartOn = QStringLiteral("19_20\\mjn.png");
const QString kHeartOff = QStringLiteral("19_20\\mjo.png");
const QString kBrokenHeartOn = QStringLiteral("19_20\\mjt.png");
const QString kBrokenHeartOff = QStringLiteral("19_20\\mju.png");
const QString kBestLuck = QStringLiteral("19_20\\运气王.png");
const QString kPrompt = QStringLiteral("19_20\\Pormpt_20_1.png");
const QString kWaiting = QStringLiteral("19_20\\等待好友领取.png");

RectF box(float x, float y, float width, float height)
{
    return {x, y, width, height};
}

// Near and centred vertically, as every text of the page is unless it says otherwise.
BoxText text(qreal size, std::uint32_t colour, StringAlignment alignment = StringAlignment::Near)
{
    return {size, rgb(colour), alignment, StringAlignment::Center};
}

// Top-left of a picture centred on (x, y), on whole pixels.
void drawCentredOn(draw::Graphics& graphics, const QImage& picture, float x, float y)
{
    draw::drawImageAt(graphics, picture, box(x, y, 0, 0), true);
}

// Shared by the header and the band. allClaimed is true only when the declared share count equals
// the number of claims, e.g. 10 and 10.
struct Summary {
    int claimed = 0; // shares in the list
    bool allClaimed = false;
};

// Every element of the header is placed at its page y minus the scroll, so the header moves up as
// the page scrolls.
void drawHeader(draw::Graphics& graphics, const screen::PageContext& context, screen::RenderCaches& caches,
                int headerHeight, const Summary& summary)
{
    const core::Form& form = context.form;
    const float width = static_cast<float>(context.layers.page.width());
    const float sp = static_cast<float>(context.scroll);
    // One pixel wider and higher than the header: a plain fill leaves its last column and row
    // white, a seam against the title bar and the band.
    draw::fillRect(graphics, box(0, -sp, width + 1, static_cast<float>(headerHeight + 1)), rgb(0xD13D4B));
    // Anti-aliasing is switched on just for the circular avatar and off again right after.
    graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);
    const QImage avatar = caches.userPictures.picture(form.picture(kSenderIcon));
    if (!avatar.isNull())
        draw::drawCircleImage(graphics, avatar, 30, 45 - context.scroll, 128, 128);
    graphics.setSmoothingMode(draw::SmoothingMode::None);

    // Right of the avatar, each line stays on its own line and inside the screen's margin: the
    // total is an amount and shrinks; the sender and the title are shortened with "...".
    const float textWidth = width - kTextLeft;
    // Room for the sender and title lines, e.g. at width 750: 750 - 178 - 30 = 542 pixels.
    const int textRoom = draw::truncatePixel(textWidth - kMargin);
    BoxText totalStyle = text(54, 0xFFDC73);
    totalStyle.flags = draw::kFormatNoClip;
    // With every share claimed the "已领完" stamp stands at the right: the total stops before it.
    const float totalRight = summary.allClaimed ? width - kStampLeft - kMargin / 2 : width - kMargin;
    packet::drawBoxAmount(graphics, context.fonts,
                          QStringLiteral("共") + draw::formatMoney(form.text(kTotalAmount), false) +
                              kCurrency,
                          box(kTextLeft, 40 - sp, totalRight - kTextLeft, 65), totalStyle);
    drawBoxText(graphics, context.fonts,
                packet::fitLine(context.fonts, QStringLiteral("来自") + form.text(kSenderName), 33, textRoom),
                box(kTextLeft, 118 - sp, textWidth, 57), text(33, 0xFFFFFF));
    // A command packet's title was dark maroon on the red, unreadable: it is white as any title.
    const bool command = form.checked(kCommandPacket);
    drawBoxText(
        graphics, context.fonts,
        packet::fitLine(context.fonts, command ? kCommandPacketTitle : form.text(kTitle), 33, textRoom),
        box(kTextLeft, 177 - sp, textWidth, 57), text(33, 0xFFFFFF));
    if (summary.allClaimed)
        draw::drawImageAt(graphics, context.pictures.picture(kAllClaimedPicture),
                          box(width - kStampLeft, 38 - sp, 0, 0), false);
    const QImage triangle = context.pictures.picture(kTriangle);
    // The triangle's bottom rests on the header's bottom edge; its x depends only on whether the
    // layer is 750 wide.
    draw::drawImageAt(
        graphics, triangle,
        box(width == 750 ? 74 : 69, static_cast<float>(headerHeight - triangle.height()) - sp, 0, 0), false);
}

// Placed right under the header, the band is where the claimed count and the remaining amount
// show. Example: 3 claims against "10" reads 已领取3/10， followed by the remaining amount; with every
// share claimed, 已领完 replaces the amount.
void drawBand(draw::Graphics& graphics, const screen::PageContext& context, int top, const Summary& summary)
{
    const core::Form& form = context.form;
    const float width = static_cast<float>(context.layers.page.width());
    const float y = static_cast<float>(top - context.scroll);
    draw::fillRect(graphics, box(0, y, width + 1, kBandHeight), rgb(0xF8F9FA));
    const QString rest = summary.allClaimed ? QStringLiteral("已领完")
                                            : QStringLiteral("还剩") +
                                                  draw::formatMoney(form.text(kRemaining), false) + kCurrency;
    drawBoxText(graphics, context.fonts,
                QStringLiteral("已领取%1/%2，").arg(summary.claimed).arg(form.text(kShareCount)) + rest,
                box(kMargin, y, width - kMargin, kBandHeight), text(32, 0xA6A6A6));
    draw::drawLine(graphics, rgb(0xDFDFE0), 0, y + kBandHeight, width, y + kBandHeight);
}

// top is the row's page y, and each element subtracts the scroll. At width 750 a row has an
// 80-pixel avatar circle at x 48, the name from x 173, the amount right-aligned to 720 and the
// time on the second line.
void drawShare(draw::Graphics& graphics, const screen::PageContext& context, screen::RenderCaches& caches,
               const ReactionClaim& claim, int top, bool last)
{
    const float width = static_cast<float>(context.layers.page.width());
    const float y = static_cast<float>(top - context.scroll);
    draw::drawCircleImage(graphics, caches.userPictures.picture(claim.avatar), 48, top + 28 - context.scroll,
                          80, 80);
    const QString amount = draw::formatMoney(claim.amount, false) + kCurrency;
    // A long name gives way to the amount on its right rather than running under it.
    const float amountWidth = packet::measureLineWidth(context.fonts, amount, 35);
    // The name's room leaves out the amount and a margin on each side of it, e.g. a 100-pixel
    // amount at width 750 gives 750 - 173 - 30 - 100 - 30 = 417.
    const int nameRoom = draw::truncatePixel(width - kShareTextLeft - kMargin - amountWidth - kMargin);
    drawBoxText(graphics, context.fonts, packet::fitLine(context.fonts, claim.name, 35, nameRoom),
                box(kShareTextLeft, y + 35, width - kShareTextLeft, 45), text(35, 0x000000));
    drawBoxText(graphics, context.fonts, amount, box(0, y + 35, width - kMargin, 45),
                text(35, 0xD44956, StringAlignment::Far));
    // The time yields to the "运气王" badge on its right: shortened with "..." before it.
    const QImage luck = (claim.flags & kClaimBestLuck) ? context.pictures.picture(kBestLuck) : QImage();
    // With the badge present, the time stops one margin before it, and the badge itself sits one
    // margin from the right edge.
    const float timeRight =
        luck.isNull() ? width - kMargin : width - static_cast<float>(luck.width()) - 2 * kMargin;
    BoxText timeStyle = text(25, 0xA6A6A6);
    timeStyle.flags = draw::kFormatNoWrap | draw::kFormatNoClip;
    drawBoxText(
        graphics, context.fonts,
        packet::fitLine(context.fonts, claim.time, 25, draw::truncatePixel(timeRight - kShareTextLeft)),
        box(kShareTextLeft, y + 80, width - kShareTextLeft, 32), timeStyle);
    if (claim.flags & kClaimMine)
        draw::drawImageAt(graphics, context.pictures.picture(kMineBadge), box(0, y + 1, 0, 0), false);
    // A heart wins when both reaction flags are set; a share with neither shows no reaction badge.
    const QString reaction = (claim.flags & kClaimHeart)         ? kHeartOn
                             : (claim.flags & kClaimBrokenHeart) ? kBrokenHeartOn
                                                                 : QString();
    if (!reaction.isEmpty()) {
        const QImage badge = context.pictures.picture(reaction);
        // The badge is centred on the avatar's right edge (48 + 80 = 128), with its bottom on the
        // avatar's bottom (28 + 80 = 108 below the row's top).
        draw::drawImageAt(graphics, badge,
                          box(128 - badge.width() / 2.0f, y + 108 - static_cast<float>(badge.height()), 0, 0),
                          false);
    }
    if (!luck.isNull()) {
        draw::drawImageAt(graphics, luck,
                          box(width - static_cast<float>(luck.width()) - kMargin, y + 90, 0, 0), false);
    }
    const float line = y + kRowHeight;
    // Rows are divided by a line inset by the margin; the last row's line runs the full width.
    draw::drawLine(graphics, rgb(0xDEDFE0), last ? 0 : kMargin, line, width, line);
}

// One reaction of the bottom bar: its picture and, beside it, its count.
void drawReaction(draw::Graphics& graphics, const screen::PageContext& context, const QImage& picture,
                  float x, const QString& count, bool chosen)
{
    // A missing picture drops its count as well.
    if (picture.isNull())
        return;
    // Placed from the layer's height rather than the scroll, so the reaction stays in the fixed
    // bar.
    const float y = static_cast<float>(context.layers.page.height() - 64);
    draw::drawImageAt(graphics, picture, box(x, y, 0, 0), false);
    drawBoxText(
        graphics, context.fonts, count,
        box(x + static_cast<float>(picture.width()) + 10, y, 115, static_cast<float>(picture.height())),
        text(30, chosen ? 0xD13D4B : 0x808080));
}

// Drawn after everything else at the layer's bottom, without subtracting the scroll, so it covers
// any share rows scrolled beneath it.
void drawBottomBar(draw::Graphics& graphics, const screen::PageContext& context)
{
    const core::Form& form = context.form;
    const float width = static_cast<float>(context.layers.page.width());
    const float height = static_cast<float>(context.layers.page.height());
    // A 60-pixel gradient from height - 151 to height - 91 lies just above the solid bar.
    draw::fillGradientRect(graphics, box(0, height - 151, width, 60), rgb(0xF9F9FB, 0), rgb(0xF9F9FB));
    draw::fillRect(graphics, box(0, height - kBottomBar, width + 1, kBottomBar + 1), rgb(0xF8F9FA));
    draw::drawLine(graphics, rgb(0xDEDFE0), 0, height - kBottomBar, width, height - kBottomBar);

    // Each picture switches between its on and off file according to its radio button; the counts
    // are the two count fields' text as typed.
    const bool heart = form.checked(kHeartReaction);
    const bool broken = form.checked(kBrokenHeartReaction);
    const QImage heartPicture = context.pictures.picture(heart ? kHeartOn : kHeartOff);
    const QImage brokenPicture = context.pictures.picture(broken ? kBrokenHeartOn : kBrokenHeartOff);
    drawReaction(graphics, context, heartPicture, static_cast<float>(draw::truncatePixel(width * 0.21875f)),
                 form.text(kHeartCount), heart);
    drawReaction(graphics, context, brokenPicture,
                 static_cast<float>(draw::truncatePixel(width - width * 0.29375f -
                                                        static_cast<float>(brokenPicture.width()))),
                 form.text(kBrokenHeartCount), broken);
}

} // namespace

// Draws the background, the header, the band, the visible rows, the tail picture and the bottom
// bar, in that order, and returns the total content height.
int renderReactionsDetailPage(draw::Graphics& graphics, const screen::PageContext& context)
{
    const int width = context.layers.page.width();
    const int height = context.layers.page.height();
    // The header is 286 tall on a 750-wide layer and 263 on any other width.
    const int headerHeight = width == 750 ? 286 : 263;
    const std::vector<ReactionClaim>& claims = reactionClaimLists(context).claims;
    const int n = static_cast<int>(claims.size());
    // allClaimed needs exact equality: 10 declared shares with 9 claims leave the band showing the
    // remaining amount and hide the stamp.
    const Summary summary{n, context.form.number(kShareCount) == n};

    const screen::ComposeCaches composeCaches(context.caches);
    screen::RenderCaches& caches = composeCaches.get();

    // Smoothing is off for the plain fills; the header turns it on only for its avatar.
    graphics.setSmoothingMode(draw::SmoothingMode::None);
    draw::fillRect(graphics, box(0, 0, static_cast<float>(width), static_cast<float>(height)), rgb(0xFFFFFF));
    drawHeader(graphics, context, caches, headerHeight, summary);

    // j walks down the page in page coordinates: the header, then the band's 74 pixels, then 145
    // per share.
    int j = headerHeight;
    drawBand(graphics, context, j, summary);
    j += kBandHeight;
    graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);
    for (int i = 0; i < n; ++i) {
        // Rows wholly outside the layer cost nothing but their height.
        const int top = j - context.scroll;
        // Culling example: scroll 500 and j 360 give top -140, and -140 + 145 = 5 >= 0, so the row
        // is still drawn.
        if (top + kRowHeight >= 0 && top <= height)
            drawShare(graphics, context, caches, claims[static_cast<size_t>(i)], j, i == n - 1);
        j += kRowHeight;
    }

    graphics.setSmoothingMode(draw::SmoothingMode::None);
    const float fw = static_cast<float>(width);
    // With shares, the space between the last row and the bottom bar is filled grey, a prompt
    // picture is centred 43 below the rows, and 177 is added. Without shares, a white fill
    // follows, and the waiting picture is centred 75 below a point 91 under the band.
    if (n > 0) {
        if (height - 92 - j > 0)
            draw::fillRect(graphics,
                           box(0, static_cast<float>(j + 1), fw, static_cast<float>(height - 93 - j)),
                           rgb(0xF8F9FA));
        drawCentredOn(graphics, context.pictures.picture(kPrompt), fw / 2,
                      static_cast<float>(j + 43 - context.scroll));
        j += 177;
    } else {
        draw::fillRect(graphics, box(0, static_cast<float>(j + 1), fw, static_cast<float>(height - j - 1)),
                       rgb(0xFFFFFF));
        j += 91;
        drawCentredOn(graphics, context.pictures.picture(kWaiting), fw / 2, static_cast<float>(j + 75));
    }
    drawBottomBar(graphics, context);
    // Content height at width 750: with two shares 286 + 74 + 290 + 177 + 91 = 918; with none 286
    // + 74 + 91 + 91 = 542.
    return j + kBottomBar;
}

} // namespace kelvora::pages
