// Title bars drawn as coloured bands on blank pictures: the light Alipay bars (bill details,
// bill list, the Alipay chat), the blue QQ wallet bars, the red QQ red-packet bars, and the
// stretched WeChat top and the white top.
#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/colour.h"
#include "draw/text.h"
#include "screen/title_bar.h"
#include "screen/title_bar_canvas.h"

namespace kelvora::screen::title_bar {

namespace {

// White is the text colour of the wallet and red-packet bars and the fill of the light bars;
// orange is the light bars' side texts.
const draw::Argb kWhite = draw::makeArgb(0xFFFFFF);
const draw::Argb kOrange = draw::makeArgb(0xE98E10);

// Lays the text by `canvas.format` as the drawer last left it, so each drawer sets its alignments
// before the texts they apply to.
void drawText(Canvas& canvas, const QString& text, const draw::Font& font, draw::Argb colour,
              const draw::RectF& at)
{
    draw::drawText(canvas.graphics, at, text, font, colour, canvas.format);
}

// The zero width and height leave the picture at its own size, its top left corner at (x, y).
void drawPicture(Canvas& canvas, const QImage& picture, float x, float y)
{
    draw::drawImageAt(canvas.graphics, picture, draw::RectF{x, y, 0, 0}, false);
}

// Leaves the last row and column as the base picture had them; the light bars draw their grey line
// over that last row.
void fillBand(Canvas& canvas, draw::Argb colour)
{
    draw::fillRect(canvas.graphics, draw::makeRect(0, 0, canvas.width, canvas.height), colour);
}

// The whole bar, to its last row and column (fillRect stops one pixel short of both): the red
// bars sit on a page of their own red, where that seam showed as a white line.
void fillWholeBand(Canvas& canvas, draw::Argb colour)
{
    canvas.graphics.fillRect(QRectF(0, 0, canvas.width, canvas.height), QBrush(draw::toQColor(colour)));
}

// The middle of the part of the bar below the status bar: 85 on a 128-px layer.
int bandMiddle(const Canvas& canvas)
{
    // Centres on the rows from 43 down to the canvas height and truncates, so a half row rounds
    // up: 43 + 85 / 2 = 85.5 gives 85.
    return draw::truncatePixel(43 + (canvas.height - 43) / 2.0f);
}

enum class LightBar { BillDetail, BillList, AlipayChat };

// Changes `canvas.format` as it goes and leaves it with centre alignment and centre line
// alignment.
void drawLightBar(Canvas& canvas, LightBar kind)
{
    const bool alipayChat = kind == LightBar::AlipayChat;
    const bool billList = kind == LightBar::BillList;
    const int w = canvas.width;
    const int h = canvas.height;
    canvas.format.lineAlignment = draw::StringAlignment::Center;
    // The Alipay chat's band is orange and takes white texts; the two bill bars are white and take
    // orange side texts and a black title.
    fillBand(canvas, alipayChat ? draw::makeArgb(0xD2821B) : kWhite);

    const QImage back =
        canvas.picture(alipayChat ? QStringLiteral("17\\ios_back.png") : QStringLiteral("3_4_18\\back.png"));
    drawPicture(canvas, back, 31, 67);
    const int hb = back.height();

    const draw::Font side = canvas.font(1, 32);
    canvas.format.alignment = draw::StringAlignment::Near;
    // A zero-height box whose top is the back arrow's middle row: a back picture 40 high gives 67
    // + 20 = 87.
    const draw::RectF besideArrow = draw::makeRect(55, draw::truncatePixel(hb / 2.0f + 67), 0, 0);
    const QString friends = alipayChat ? alipayFriendsTitle(canvas.context.form) : QString();
    // For the bill bars `friends` is empty, so `friendsEnd` is 55; only the chat uses it, as the
    // left end of its title's room.
    const float friendsEnd = besideArrow.x + draw::measureText(friends, side, canvas.format, {}).bounds.width;
    if (alipayChat)
        drawText(canvas, friends, side, kWhite, besideArrow);
    else
        drawText(canvas, billList ? QStringLiteral("生活") : QStringLiteral("返回"), side, kOrange,
                 besideArrow);

    if (billList) {
        canvas.format.alignment = draw::StringAlignment::Far;
        // Right-aligned to end 20 px from the right edge, in the rows the back arrow takes.
        drawText(canvas, QStringLiteral("筛选"), side, kOrange, draw::makeRect(0, 67, w - 20, hb));
    } else if (alipayChat) {
        // The icon's left edge, w − 74, is also where the chat title's room ends on the right.
        drawPicture(canvas, canvas.picture(QStringLiteral("17\\Head_Mess.png")), w - 74, 64);
    } else {
        drawPicture(canvas, canvas.picture(QStringLiteral("3_4_18\\More.png")), w - 72, 80);
    }

    canvas.format.alignment = draw::StringAlignment::Center;
    const draw::Font title = canvas.font(1, 35);
    // Worked room: w = 640, friends ending at 200, icon at 566: min(320 − 200, 566 − 320) − 10 =
    // 110, so the title may take 220 px.
    if (alipayChat)
        canvas.drawRichTitle(canvas.context.form.text(QStringLiteral("编辑框1")), title, h - 70, true,
                             titleRoom(w, friendsEnd, static_cast<float>(w - 74)));
    else
        drawText(canvas, QStringLiteral("账单详细"), title, draw::makeArgb(0x000000),
                 draw::makeRect(0, h - 85, w, 80));

    // A light grey line over the bar's last row, the row `fillBand` leaves unfilled.
    draw::drawLine(canvas.graphics, draw::makeArgb(0xE0E0E0), 0, static_cast<float>(h - 1),
                   static_cast<float>(w), static_cast<float>(h - 1));
}

void drawWalletBar(Canvas& canvas, bool bill)
{
    const int w = canvas.width;
    // Every piece of these bars is centred on this row, so they line up whatever the layer's
    // height.
    const int y = bandMiddle(canvas);
    fillBand(canvas, draw::makeArgb(0xF5B712)); // red 18, green 183, blue 245

    const QImage back = canvas.picture(QStringLiteral("9\\android\\back.png"));
    drawPicture(canvas, back, 18, y - back.height() / 2.0f);

    canvas.format.alignment = draw::StringAlignment::Near;
    canvas.format.lineAlignment = draw::StringAlignment::Center;
    // Left-aligned from x = 45 on the middle row, just right of the back arrow.
    drawText(canvas, bill ? QStringLiteral("QQ红包") : QStringLiteral("QQ钱包"), canvas.font(5, 30), kWhite,
             draw::makeRect(45, y, 0, 0));

    canvas.format.alignment = draw::StringAlignment::Center;
    drawText(canvas, bill ? QStringLiteral("账单") : QStringLiteral("账户"), canvas.font(5, 35), kWhite,
             draw::makeRect(0, y, w, 0));

    const QImage plus = canvas.picture(QStringLiteral("9\\android\\plus.png"));
    // The plus icon's left edge sits 64 px from the right, centred on the middle row like the back
    // arrow.
    drawPicture(canvas, plus, w - 64, y - plus.height() / 2.0f);
}

void drawRedPacketBar(Canvas& canvas, bool detail)
{
    const int w = canvas.width;
    const int y = bandMiddle(canvas);
    fillWholeBand(canvas, draw::makeArgb(0x503ACF));

    const QImage back = canvas.picture(QStringLiteral("9\\android\\back.png"));
    const int h = back.height();
    drawPicture(canvas, back, 18, y - h / 2.0f);
    // The texts beside the arrow are boxed from the arrow's top for its height, so line centring
    // puts them level with it.
    const int top = draw::truncatePixel(y - h / 2.0f);

    const draw::Font side = canvas.font(5, 33);
    canvas.format.alignment = draw::StringAlignment::Near;
    canvas.format.lineAlignment = draw::StringAlignment::Center;
    // Starts right after the arrow: its width plus its 18-px left offset.
    drawText(canvas, QStringLiteral("返回"), side, kWhite, draw::makeRect(back.width() + 18, top, 0, h));

    canvas.format.alignment = draw::StringAlignment::Far;
    // The detail bar names the records page on the right; the records bar shows a year read from
    // the form there.
    drawText(canvas, detail ? QStringLiteral("红包记录") : redPacketRecordsYear(canvas.context.form), side,
             kWhite, draw::makeRect(w - 20, top, 0, h));

    canvas.format.alignment = draw::StringAlignment::Center;
    drawText(canvas, detail ? QStringLiteral("QQ红包") : QStringLiteral("红包记录"), canvas.font(5, 35),
             kWhite, draw::makeRect(0, y, w, 0));
}

} // namespace

void drawBillDetailBar(Canvas& canvas)
{
    drawLightBar(canvas, LightBar::BillDetail);
}

void drawBillListBar(Canvas& canvas)
{
    drawLightBar(canvas, LightBar::BillList);
}

void drawAlipayChatBar(Canvas& canvas)
{
    drawLightBar(canvas, LightBar::AlipayChat);
}

void drawWalletBillBar(Canvas& canvas)
{
    drawWalletBar(canvas, true);
}

void drawWalletAccountBar(Canvas& canvas)
{
    drawWalletBar(canvas, false);
}

void drawRedPacketDetailBar(Canvas& canvas)
{
    drawRedPacketBar(canvas, true);
}

void drawRedPacketRecordsBar(Canvas& canvas)
{
    drawRedPacketBar(canvas, false);
}

void drawWeChatTop(Canvas& canvas)
{
    const QImage top = canvas.picture(QStringLiteral("Header\\weixin_6.png"));
    // Stretched to twice the bar's width, the picture's left half spans the bar.
    draw::drawImageRect(canvas.graphics, top, draw::makeRect(0, 0, 2 * canvas.width, canvas.height));
}

void drawWhiteTop(Canvas& canvas)
{
    fillBand(canvas, kWhite);
}

} // namespace kelvora::screen::title_bar
