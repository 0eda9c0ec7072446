// The card wall page.
#include "pages/payment/card_wall/card_wall_page.h"

#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/colour.h"
#include "draw/money.h"
#include "draw/nine_slice.h"
#include "draw/text.h"
#include "pages/payment/card_wall/card_wall_lists.h"
#include "pages/payment/card_wall/wallet_bottom.h"
#include "screen/render_caches.h"

#include <QPainterPath>

namespace kelvora::pages {

namespace {

// Archive paths of the page's fixed pictures.
const QString kShadow = QStringLiteral("9\\shadow.png");
const QString kPlus = QStringLiteral("9\\+.png");
const QString kBottom = QStringLiteral("9\\低页.png");
const QString kEntries[] = {QStringLiteral("添加银行卡"), QStringLiteral("申请信用卡")};

// Layout in page pixels; the first card's top is kFirstTop + kCardGap, which is 41.
constexpr int kFirstTop = 19;
constexpr int kCardGap = 22;
constexpr int kEntryGap = 20;
constexpr int kSideMargin = 30;
constexpr int kCardCorner = 20;
// The icon fills a 97-px column at the card's left, and the name starts at 92, just inside that
// column.
constexpr int kIconColumn = 97;
constexpr int kNameLeft = 92;
constexpr int kAmountInset = 25;
constexpr int kNameGap = 20;      // the name's end to the amount
constexpr int kNameKeptChars = 4; // room the amount leaves a name at least, in characters
constexpr int kEntryIconColumn = 115;

// Rounded at the top, square at the bottom: two arcs over a rectangle, filled as one.
QPainterPath cardShape(const draw::RectF& box)
{
    QPainterPath path;
    // Winding fill makes the arc cap and the rectangle fill as one shape, with no hole where they
    // overlap.
    path.setFillRule(Qt::WindingFill);
    path.arcMoveTo(QRectF(box.x, box.y, kCardCorner, kCardCorner), 180);
    path.arcTo(QRectF(box.x, box.y, kCardCorner, kCardCorner), 180, -90);
    // The right arc's box starts kCardCorner + 1 px in from the right edge.
    path.arcTo(QRectF(box.x + box.width - kCardCorner - 1, box.y, kCardCorner, kCardCorner), 90, -90);
    path.closeSubpath();
    // The rectangle starts half a corner below the top and ends at the box's bottom. For a card at
    // y 41 and 110 px tall, it covers y 51 to 151.
    path.addRect(QRectF(box.x, box.y + kCardCorner / 2.0, box.width, box.height - kCardCorner / 2.0));
    return path;
}

draw::StringFormat middleLeft()
{
    // Only vertical centring is set; horizontal alignment stays at the format's default.
    draw::StringFormat format;
    format.lineAlignment = draw::StringAlignment::Center;
    return format;
}

void drawCard(draw::Graphics& graphics, const screen::PageContext& context, screen::RenderCaches& caches,
              const WalletCard& card, const draw::RectF& box, const CardWallSizes& sizes)
{
    graphics.fillPath(cardShape(box), draw::createSolidBrush(card.colour));
    // The shadow is a 5-px strip just under the card, 6 px wider on each side, drawn through the
    // picture's nine slices.
    draw::drawNineSlice(graphics, context.pictures.picture(kShadow),
                        {box.x - 6, box.y + box.height, box.width + 12, 5}, {10, 0, 25, 5}, 255, false);
    draw::drawImageAt(graphics, caches.userPictures.picture(card.icon),
                      {box.x, box.y, kIconColumn, box.height}, true);

    const draw::Argb white = draw::makeArgb(0xFFFFFF);
    const draw::StringFormat left = middleLeft();
    draw::StringFormat right = left;
    right.alignment = draw::StringAlignment::Far;
    right.flags = draw::kFormatNoWrap;
    // The amount is never shortened: it shrinks into the card right of the name's first few
    // characters. A unit too long for that even at the smallest size is shortened with "...".
    // The name yields: it ends in "..." before the amount.
    const draw::Font amountFont = draw::makeFont(context.fonts, 1, sizes.amountFont);
    const draw::Font nameFont = draw::makeFont(context.fonts, 1, sizes.nameFont);
    // With nameFont 30, 120 px are kept for the name. On a 580-px card, the amount box then starts
    // 212 px in and is 343 px wide.
    const float nameKept = static_cast<float>(kNameKeptChars * sizes.nameFont);
    const draw::RectF amountBox{box.x + kNameLeft + nameKept, box.y,
                                box.width - kAmountInset - kNameLeft - nameKept, box.height};
    QString amount = cardAmountText(card.amount, card.unit);
    draw::Font fitted = draw::shrinkToFit(amount, amountFont, amountBox.width);
    // If the unit is there and the amount still overflows after shrinking, the number and a blank
    // are kept. The unit is cut to the pixels left over, and the result is shrunk again.
    if (!card.unit.isEmpty() && draw::measureText(amount, fitted, right, {}).bounds.width > amountBox.width) {
        const QString number = draw::formatMoney(card.amount, false) + u' ';
        const int unitRoom =
            draw::truncatePixel(amountBox.width - draw::measureText(number, fitted, right, {}).bounds.width);
        amount = cardAmountText(card.amount, draw::fitTextToWidth(card.unit, fitted, right, unitRoom));
        fitted = draw::shrinkToFit(amount, amountFont, amountBox.width);
    }
    const draw::TextMeasure measured = draw::measureText(amount, fitted, right, amountBox);
    // The amount is right-aligned, so its measured left edge is where the name must stop. If
    // measuring failed or the amount is empty, the card's right edge is used instead.
    const float amountLeft = measured.ok && !amount.isEmpty() ? measured.bounds.x : box.x + box.width;
    draw::StringFormat oneLine = left;
    oneLine.flags = draw::kFormatNoWrap;
    const QString name = draw::fitTextToWidth(card.name, nameFont, oneLine,
                                              draw::truncatePixel(amountLeft - kNameGap - box.x - kNameLeft));
    draw::drawText(graphics, {box.x + kNameLeft, box.y, 0, box.height}, name, nameFont, white, left);
    draw::drawAmountText(graphics, amountBox, amount, amountFont, white, right);
}

void drawEntry(draw::Graphics& graphics, const screen::PageContext& context, const QString& text,
               const draw::RectF& box, const CardWallSizes& sizes)
{
    // A white rounded box with 10-px corners, then a dashed grey outline over it.
    const QPainterPath outline = draw::createRoundRectPath(box, 10);
    graphics.fillPath(outline, draw::createSolidBrush(draw::makeArgb(0xFFFFFF)));
    QPen dashed = draw::createPen(draw::makeArgb(0xCDCDCD), 2);
    dashed.setDashPattern({3, 2}); // 6 px on, 4 off, in widths of the pen
    graphics.strokePath(outline, dashed);
    draw::drawImageAt(graphics, context.pictures.picture(kPlus), {box.x, box.y, kEntryIconColumn, box.height},
                      true);
    // The entry's text is drawn in orange to the right of the plus picture's column.
    draw::drawText(graphics, {box.x + kEntryIconColumn, box.y, 0, box.height}, text,
                   draw::makeFont(context.fonts, 1, sizes.entryFont), draw::makeArgb(0xE0A500), middleLeft());
}

} // namespace

CardWallSizes cardWallSizes(screen::DeviceModel device)
{
    // The 640-px screens keep the small sizes; the 750-px one and the wider cut-out screens
    // take the large ones.
    if (screen::designSize(device).width() >= 750)
        return {.cardHeight = 126, .nameFont = 35, .amountFont = 35, .entryHeight = 127, .entryFont = 35};
    return {};
}

QString cardAmountText(const QString& amount, const QString& unit)
{
    // Without a unit, the text is kept as typed, so bank card tails are not put into money form.
    if (unit.isEmpty())
        return amount;
    return draw::formatMoney(amount, false) + u' ' + unit;
}

int renderCardWallPage(draw::Graphics& graphics, const screen::PageContext& context)
{
    const int width = context.layers.page.width();
    const int height = context.layers.page.height();
    const CardWallSizes sizes = cardWallSizes(context.device);
    // The compose caches supply the RenderCaches whose userPictures decode each card's icon bytes.
    const screen::ComposeCaches composeCaches(context.caches);
    screen::RenderCaches& caches = composeCaches.get();

    graphics.clear(draw::makeArgb(0xF2F2F2));
    graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);
    // Everything after this is drawn in content coordinates; the shift by the scroll puts it on
    // screen.
    graphics.translate(0, -context.scroll);

    // Cards off the visible band are counted, not drawn (the shadow reaches 5 px below one).
    const int visibleTop = context.scroll - sizes.cardHeight - 6;
    const int visibleBottom = context.scroll + height;
    int y = kFirstTop;
    int previousHeight = 0;
    for (const WalletCard& card : cardWallLists(context).cards) {
        // y advances for skipped cards too, so later cards and the entries keep their positions.
        // The first two cards sit at 41 and 173 with the small sizes.
        y += previousHeight + kCardGap;
        previousHeight = sizes.cardHeight;
        if (y < visibleTop || y > visibleBottom)
            continue;
        drawCard(graphics, context, caches, card,
                 draw::makeRect(kSideMargin, y, width - 2 * kSideMargin, sizes.cardHeight), sizes);
    }
    // The two entries are always drawn, with no check against the visible band. With no cards, the
    // first entry's top is 39.
    for (const QString& entry : kEntries) {
        y += previousHeight + kEntryGap;
        previousHeight = sizes.entryHeight;
        drawEntry(graphics, context, entry,
                  draw::makeRect(kSideMargin, y, width - 2 * kSideMargin, sizes.entryHeight), sizes);
    }
    // The bottom picture starts right under the last entry, and drawBottomPicture's result becomes
    // the page's return value.
    return drawBottomPicture(graphics, context.pictures.picture(kBottom), y + previousHeight, width, height);
}

} // namespace kelvora::pages
