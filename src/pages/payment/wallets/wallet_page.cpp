// Page 23: the wallet with a blue header and white bank-card tiles.
#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/colour.h"
#include "draw/text.h"
#include "pages/payment/card_wall/wallet_bottom.h"
#include "pages/payment/wallets/wallets_controls.h"
#include "pages/payment/wallets/wallets_lists.h"
#include "pages/payment/wallets/wallets_pages.h"
#include "screen/render_caches.h"

namespace kelvora::pages {

namespace {

constexpr int kHeaderHeight = 231;
constexpr int kFirstTile = 251;
constexpr int kSideMargin = 30;
constexpr int kCardTileHeight = 159;
constexpr int kEntryTileHeight = 114;
constexpr int kTileGap = 20;
// The tail and its mark sit this far left of the right edge on the 750-wide screen, and keep
// that distance on narrower ones so a four-digit tail stays inside its tile.
constexpr int kMarkFromRight = 750 - 495;
constexpr int kTailFromRight = 750 - 580;
constexpr int kBankLeft = 135;
constexpr int kTextGap = 10;
constexpr int kHeaderInset = 15; // a header line to its half's sides

const draw::Argb kDarkText = draw::makeArgb(0x333333);

struct Entry {
    const char16_t* text;
    const char16_t* icon;
};
const Entry kEntries[] = {{u"添加银行卡", u"23\\add.png"}, {u"申请信用卡", u"23\\credit.png"}};

draw::StringFormat format(draw::StringAlignment horizontal)
{
    draw::StringFormat result;
    result.alignment = horizontal;
    result.lineAlignment = draw::StringAlignment::Center;
    return result;
}

void drawTile(draw::Graphics& graphics, const draw::RectF& box)
{
    const QPainterPath path = draw::createRoundRectPath(box, 10);
    graphics.fillPath(path, draw::createSolidBrush(draw::makeArgb(0xFFFFFF)));
    graphics.strokePath(path, draw::createPen(draw::makeArgb(0xD8D8D8), 1));
}

void drawHeader(draw::Graphics& graphics, const screen::PageContext& context, int width)
{
    draw::fillRect(graphics, draw::makeRect(0, -1, width + 1, kHeaderHeight), draw::makeArgb(0xF5B712));
    const draw::Font font = draw::makeFont(context.fonts, 1, 38);
    const draw::StringFormat centred = format(draw::StringAlignment::Center);
    const draw::Argb white = draw::makeArgb(0xFFFFFF);
    const int half = width / 2;
    const core::Form& form = context.form;
    // Each number shows under its own caption: the box captioned "余额" fills the balance.
    draw::drawImageAt(graphics, context.pictures.picture(QStringLiteral("23\\wallet.png")),
                      draw::makeRect(0, 44, half, 82), true);
    // The two lines are numbers: they shrink to their half, less a margin on each side, rather
    // than wrap a lone "元" or "个" or run into each other.
    draw::drawAmountText(graphics, draw::makeRect(kHeaderInset, 126, half - 2 * kHeaderInset, 75),
                         QStringLiteral("余额 %1元").arg(form.text(wallets::kWallet23.balance)), font, white,
                         centred);
    draw::drawImageAt(graphics, context.pictures.picture(QStringLiteral("23\\qb.png")),
                      draw::makeRect(half, 44, half, 82), true);
    draw::drawAmountText(graphics, draw::makeRect(half + kHeaderInset, 126, half - 2 * kHeaderInset, 75),
                         QStringLiteral("Q币 %1个").arg(form.text(wallets::kWallet23.coins)), font, white,
                         centred);
}

void drawCardTile(draw::Graphics& graphics, const screen::PageContext& context, screen::RenderCaches& caches,
                  const BankCard& card, int y, int width)
{
    drawTile(graphics, draw::makeRect(kSideMargin, y, width - 2 * kSideMargin, kCardTileHeight));
    draw::drawImageAt(graphics, caches.userPictures.picture(card.icon), draw::makeRect(40, y, 93, 139), true);
    const draw::StringFormat left = format(draw::StringAlignment::Near);
    const int markX = width - kMarkFromRight;
    // A long bank name is shortened before the mark rather than run under it.
    const draw::Font bankFont = draw::makeFont(context.fonts, 1, 38);
    const QString bank = draw::fitTextToWidth(card.bank, bankFont, left, markX - kTextGap - kBankLeft);
    draw::drawText(graphics, draw::makeRect(kBankLeft, y + 66, 0, 0), bank, bankFont, kDarkText, left);
    draw::drawText(graphics, draw::makeRect(138, y + 113, 0, 0), card.kind,
                   draw::makeFont(context.fonts, 1, 28), draw::makeArgb(0x808080), left);
    const float middle = static_cast<float>(y) + 79.5f;
    const QImage mark = context.pictures.picture(QStringLiteral("23\\xinhao.png"));
    draw::drawImageAt(graphics, mark, draw::makeRect(markX, y, mark.width(), kCardTileHeight), true);
    // The tail is a number: it shrinks to the room before the tile's right edge.
    const float tailX = static_cast<float>(width - kTailFromRight);
    draw::StringFormat tailFormat = left;
    tailFormat.flags = draw::kFormatNoClip;
    constexpr float kHalfHeight = 40;
    draw::drawAmountText(
        graphics, {tailX, middle - kHalfHeight, width - kSideMargin - kTextGap - tailX, 2 * kHalfHeight},
        card.tail, draw::makeFont(context.fonts, 1, 45), kDarkText, tailFormat);
}

void drawEntryTile(draw::Graphics& graphics, const screen::PageContext& context, const Entry& entry, int y,
                   int width)
{
    const draw::RectF tile = draw::makeRect(kSideMargin, y, width - 2 * kSideMargin, kEntryTileHeight);
    drawTile(graphics, tile);
    draw::drawImageAt(graphics, context.pictures.picture(QString::fromUtf16(entry.icon)),
                      draw::makeRect(40, y, 95, kEntryTileHeight), true);
    draw::drawText(graphics, draw::makeRect(135, y, 0, kEntryTileHeight), QString::fromUtf16(entry.text),
                   draw::makeFont(context.fonts, 1, 38), kDarkText, format(draw::StringAlignment::Near));
    const QImage arrow = context.pictures.picture(QStringLiteral("23\\enter.png"));
    const int arrowX = kSideMargin + (width - 2 * kSideMargin) - 30 - arrow.width();
    draw::drawImageAt(graphics, arrow, draw::makeRect(arrowX, y, arrow.width(), kEntryTileHeight), true);
}

} // namespace

int renderWalletPage(draw::Graphics& graphics, const screen::PageContext& context)
{
    const int width = context.layers.page.width();
    const int height = context.layers.page.height();
    const screen::ComposeCaches composeCaches(context.caches);
    screen::RenderCaches& caches = composeCaches.get();

    graphics.clear(draw::makeArgb(0xF2F2F2));
    graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);
    graphics.translate(0, -context.scroll);
    drawHeader(graphics, context, width);

    int y = kFirstTile;
    for (const BankCard& card : walletLists(context).wallet23) {
        // Tiles off the visible band are counted, not drawn.
        if (y + kCardTileHeight >= context.scroll && y <= context.scroll + height)
            drawCardTile(graphics, context, caches, card, y, width);
        y += kCardTileHeight + kTileGap;
    }
    for (const Entry& entry : kEntries) {
        drawEntryTile(graphics, context, entry, y, width);
        y += kEntryTileHeight + kTileGap;
    }
    // y already lies a gap below the last tile.
    return drawBottomPicture(graphics, context.pictures.picture(QStringLiteral("9\\低页.png")), y - kTileGap,
                             width, height);
}

} // namespace kelvora::pages
