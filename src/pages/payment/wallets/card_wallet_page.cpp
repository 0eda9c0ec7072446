// Page 26: the wallet with a white header, "理财通" and one row per bank card. The pipeline
// has already moved the page by the scroll position.
#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/colour.h"
#include "draw/text.h"
#include "pages/payment/card_wall/wallet_bottom.h"
#include "pages/payment/wallets/wallets_controls.h"
#include "pages/payment/wallets/wallets_lists.h"
#include "pages/payment/wallets/wallets_pages.h"
#include "screen/render_caches.h"

#include <algorithm>

namespace kelvora::pages {

namespace {

constexpr int kCardWalletHeaderHeight = 200;
constexpr int kHeaderLine = 201;
constexpr int kGroupGap = 40;
constexpr int kRowHeight = 103;
constexpr int kLabelLeft = 105;
constexpr int kIconColumn = 109;
constexpr int kNumberInset = 75;
constexpr int kRightTextEnd = 57;
constexpr int kNumberMargin = 20; // a header number to the screen's side
constexpr int kNumberGap = 40;    // between the two header numbers
// The header numbers are large and their captions close: a nine-digit balance at 640 wide
// needs more than the usual shrink to stay one line.
constexpr qreal kHeaderNumberFloor = 0.4;
constexpr int kLabelKept = 160; // room a row's right text leaves its label at least

const draw::Argb kLine = draw::makeArgb(0xDEDEDE);

struct Row {
    QImage icon;
    QString label;
    QString right;
};

draw::StringFormat middle(draw::StringAlignment horizontal)
{
    draw::StringFormat format;
    format.alignment = horizontal;
    format.lineAlignment = draw::StringAlignment::Center;
    return format;
}

class RowPainter {
public:
    RowPainter(draw::Graphics& graphics, const screen::PageContext& context, int width)
        : graphics_(graphics), width_(width), arrow_(context.pictures.picture(QStringLiteral("26\\a.png"))),
          labelFont_(draw::makeFont(context.fonts, 1, 42)), rightFont_(draw::makeFont(context.fonts, 1, 30))
    {
    }

    void draw(const Row& row, int top, bool firstOfGroup)
    {
        draw::fillRect(graphics_, draw::makeRect(0, top, width_ + 1, kRowHeight + 1),
                       draw::makeArgb(0xFFFFFF));
        if (firstOfGroup)
            draw::drawLine(graphics_, kLine, 0, static_cast<float>(top), static_cast<float>(width_),
                           static_cast<float>(top));
        const float bottom = static_cast<float>(top + kRowHeight - 1);
        draw::drawLine(graphics_, kLine, 0, bottom, static_cast<float>(width_), bottom);
        draw::drawImageAt(graphics_, row.icon, draw::makeRect(0, top, kIconColumn, kRowHeight), true);
        draw::drawImageAt(graphics_, arrow_, draw::makeRect(width_ - 48, top + 36, 0, 0), false);
        int labelRight = width_ - kRightTextEnd;
        if (!row.right.isEmpty()) {
            draw::StringFormat right = middle(draw::StringAlignment::Far);
            right.flags = draw::kFormatNoWrap;
            const draw::RectF box = draw::makeRect(0, top, width_ - kRightTextEnd, kRowHeight);
            // The right text leaves the label room for a few characters: a bank shortened to one
            // character and dots says nothing.
            const QString text = draw::fitTextToWidth(row.right, rightFont_, right,
                                                      width_ - kRightTextEnd - kLabelLeft - kLabelKept);
            draw::drawText(graphics_, box, text, rightFont_, draw::makeArgb(0x777777), right);
            labelRight -= draw::truncatePixel(draw::measureText(text, rightFont_, right, box).bounds.width);
        }
        // A long label is shortened before the right text rather than run into it; the two
        // texts' own padding keeps them apart.
        const draw::StringFormat left = middle(draw::StringAlignment::Near);
        const QString label = draw::fitTextToWidth(row.label, labelFont_, left, labelRight - kLabelLeft);
        draw::drawText(graphics_, draw::makeRect(kLabelLeft, top, 0, kRowHeight), label, labelFont_,
                       draw::makeArgb(0x000000), left);
    }

private:
    draw::Graphics& graphics_;
    int width_;
    QImage arrow_;
    draw::Font labelFont_;
    draw::Font rightFont_;
};

// A header number centred on `centre` at y = 130, `reach` pixels to either side.
void drawHeaderNumber(draw::Graphics& graphics, const QString& number, int centre, int reach,
                      const draw::Font& font)
{
    draw::StringFormat centred = middle(draw::StringAlignment::Center);
    centred.flags = draw::kFormatNoClip; // the box bounds the width; the line keeps its own height
    reach = std::max(reach, 1);
    constexpr int kHalfHeight = 60;
    draw::drawAmountText(graphics,
                         draw::makeRect(centre - reach, 130 - kHalfHeight, 2 * reach, 2 * kHalfHeight),
                         number, font, draw::makeArgb(0x343434), centred, kHeaderNumberFloor);
}

void drawCardWalletHeader(draw::Graphics& graphics, const screen::PageContext& context, int width)
{
    draw::fillRect(graphics, draw::makeRect(0, 0, width + 1, kCardWalletHeaderHeight + 1),
                   draw::makeArgb(0xFFFFFF));
    const QImage picture = context.pictures.picture(QStringLiteral("26\\5.png"));
    draw::drawImageAt(graphics, picture, draw::makeRect(0, 30, width, 37), true);
    const float half = static_cast<float>(width) / 2;
    const float pictureHalf = static_cast<float>(picture.width()) / 2;
    const draw::Font font = draw::makeFont(context.fonts, 1, 85);
    const int leftCentre = draw::truncatePixel(half - pictureHalf + kNumberInset);
    const int rightCentre = draw::truncatePixel(half + pictureHalf - kNumberInset);
    const int middleX = draw::truncatePixel(half);
    // Each number is centred under its caption and shrinks to the room it has there: as far as
    // the nearer of the screen's margin and the middle of the screen, so the two never meet.
    drawHeaderNumber(graphics, context.form.text(wallets::kWallet26.balance), leftCentre,
                     std::min(leftCentre - kNumberMargin, middleX - kNumberGap / 2 - leftCentre), font);
    drawHeaderNumber(graphics, context.form.text(wallets::kWallet26.coins), rightCentre,
                     std::min(width - kNumberMargin - rightCentre, rightCentre - middleX - kNumberGap / 2),
                     font);
    draw::drawLine(graphics, kLine, 0, kHeaderLine, static_cast<float>(width), kHeaderLine);
}

} // namespace

int renderCardWalletPage(draw::Graphics& graphics, const screen::PageContext& context)
{
    const int width = context.layers.page.width();
    const int height = context.layers.page.height();
    const screen::ComposeCaches composeCaches(context.caches);
    screen::RenderCaches& caches = composeCaches.get();

    graphics.clear(draw::makeArgb(0xF8F8F8));
    graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);
    drawCardWalletHeader(graphics, context, width);

    RowPainter rows(graphics, context, width);
    int y = kHeaderLine + kGroupGap;
    rows.draw({context.pictures.picture(QStringLiteral("26\\1.png")), QStringLiteral("理财通"),
               QStringLiteral("稳健收益灵活存取")},
              y, true);
    y += kRowHeight + kGroupGap;

    bool first = true;
    for (const BankCard& card : walletLists(context).wallet26) {
        // Rows off the visible band are counted, not drawn.
        if (y + kRowHeight >= context.scroll && y <= context.scroll + height)
            rows.draw({caches.userPictures.picture(card.icon), card.bank,
                       QStringLiteral("%1 （**** %2）").arg(card.kind, card.tail)},
                      y, first);
        first = false;
        y += kRowHeight;
    }
    rows.draw({context.pictures.picture(QStringLiteral("26\\3.png")), QStringLiteral("添加銀行卡"), {}}, y,
              first);
    y += kRowHeight;
    rows.draw({context.pictures.picture(QStringLiteral("26\\4.png")), QStringLiteral("申请信用卡"), {}}, y,
              false);
    y += kRowHeight;
    return drawBottomPicture(graphics, context.pictures.picture(QStringLiteral("26\\bottom.png")), y, width,
                             height);
}

} // namespace kelvora::pages
