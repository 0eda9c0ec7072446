// The payment pages' bill and wallet bars.
#include "pages/payment/payment_title_bars.h"

#include "draw/colour.h"
#include "pages/title_bands.h"

namespace kelvora::pages {

namespace {

using screen::title_bar::Canvas;

const draw::Argb kWhite = draw::makeArgb(0xFFFFFF);
const draw::Argb kOrange = draw::makeArgb(0xE98E10);

// This chooses which of the two bill-bar layouts drawBillBar produces: the back word plus the more
// icon, or the life word plus the filter word.
enum class BillBar { Detail, List };

// startLightBar paints the white base with the back picture and the orange side word. Next come
// the kind-specific item and the centred title, and finishLightBar runs last.
void drawBillBar(Canvas& canvas, BillBar kind)
{
    const bool list = kind == BillBar::List;
    const int w = canvas.width;
    const title_bands::LightBarStart start =
        title_bands::startLightBar(canvas, kWhite, canvas.picture(QStringLiteral("3_4_18\\back.png")),
                                   list ? QStringLiteral("生活") : QStringLiteral("返回"), kOrange);
    if (list) {
        // The alignment is canvas state. Far puts "筛选" against the right end of a box that stops
        // 20 px short of the width, and the title step sets it back to Center.
        canvas.format.alignment = draw::StringAlignment::Far;
        canvas.drawText(QStringLiteral("筛选"), title_bands::lightBarSideFont(canvas), kOrange,
                        draw::makeRect(0, 67, w - 20, start.backHeight));
    } else {
        // The more icon's left edge sits 72 px from the right edge, at y 80.
        canvas.drawPicture(canvas.picture(QStringLiteral("3_4_18\\More.png")), w - 72, 80);
    }
    canvas.format.alignment = draw::StringAlignment::Center;
    // The title box is always the canvas's last 85 px, 80 px tall, so the title follows the bar's
    // height.
    canvas.drawText(QStringLiteral("账单详细"), title_bands::lightBarTitleFont(canvas),
                    draw::makeArgb(0x000000), draw::makeRect(0, canvas.height - 85, w, 80));
    title_bands::finishLightBar(canvas);
}

// The two wallet bars differ only in the side word and the title.
void drawWalletBar(Canvas& canvas, const QString& side, const QString& title)
{
    // Everything in the band is centred on this one middle line: the back arrow, the side word,
    // the title and the plus icon.
    const int y = title_bands::middle(canvas);
    title_bands::fill(canvas, draw::makeArgb(0xF5B712)); // red 18, green 183, blue 245
    title_bands::drawAndroidBack(canvas, y);

    canvas.format.alignment = draw::StringAlignment::Near;
    canvas.format.lineAlignment = draw::StringAlignment::Center;
    // A zero-size box at x 45 with Near and vertical Center starts the side word at 45 and centres
    // it on y.
    canvas.drawText(side, canvas.font(5, 30), kWhite, draw::makeRect(45, y, 0, 0));
    title_bands::drawBandTitle(canvas, title, y);

    const QImage plus = canvas.picture(QStringLiteral("9\\android\\plus.png"));
    // Half the icon's height is taken off, so the icon is centred on y; its left edge sits 64 px
    // from the right edge.
    canvas.drawPicture(plus, static_cast<float>(canvas.width - 64), y - plus.height() / 2.0f);
}

} // namespace

// The detail bar and the list bar share drawBillBar and differ only in the kind they pass.
void drawBillDetailBar(Canvas& canvas)
{
    drawBillBar(canvas, BillBar::Detail);
}

void drawBillListBar(Canvas& canvas)
{
    drawBillBar(canvas, BillBar::List);
}

void drawWalletBillBar(Canvas& canvas)
{
    drawWalletBar(canvas, QStringLiteral("QQ红包"), QStringLiteral("账单"));
}

void drawWalletAccountBar(Canvas& canvas)
{
    drawWalletBar(canvas, QStringLiteral("QQ钱包"), QStringLiteral("账户"));
}

} // namespace kelvora::pages
