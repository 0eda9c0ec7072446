// The transfer receipt and payment success screens.
#include "pages/payment/transfer_receipt/transfer_receipt_page.h"

#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/colour.h"
#include "draw/font.h"
#include "draw/money.h"
#include "draw/text.h"
#include "draw/text_layout.h"
#include "pages/payment/alipay_detail_parts.h"
#include "pages/payment/transfer_receipt/transfer_receipt_controls.h"

#include <cmath>

namespace kelvora::pages {

namespace {

using namespace transfer_receipt;

const QString kReceiptTick = QStringLiteral("2\\OK.png");
const QString kSuccessTick = QStringLiteral("28\\static_ok.png");

const draw::Argb kBlack = draw::makeArgb(0x000000);
const draw::Argb kLink = draw::makeArgb(0x956B57); // #576B95
const draw::Argb kTimeGrey = draw::makeArgb(0x818181);
const draw::Argb kSuccessGreen = draw::makeArgb(0x19AD1A); // #1AAD19

// The picture at its natural size, centred across the layer with its top at `top`.
void drawCentredPicture(draw::Graphics& graphics, const QImage& picture, int width, int top)
{
    const float x = width / 2.0f - picture.width() / 2.0f;
    draw::drawImageAt(graphics, picture, draw::RectF{x, static_cast<float>(top), 0, 0}, false);
}

// The headline and the amount keep this far from the layer's sides.
constexpr int kSideMargin = 30;

// The headline on one line of `room`: the other party's name shortened with "..." so that
// "已收钱" still shows.
QString fittedHeadline(const core::Form& form, const draw::Font& font, const draw::StringFormat& format,
                       int room)
{
    const QString received = QStringLiteral("已收钱");
    if (!form.checked(kOtherReceipt) || form.text(kName).isEmpty())
        return transferReceiptHeadline(form);
    const draw::TextMeasure suffix = draw::measureText(received, font, format, draw::RectF{});
    const int nameRoom = room - (suffix.ok ? static_cast<int>(std::ceil(suffix.bounds.width)) : 0);
    return draw::fitTextToWidth(form.text(kName), font, format, nameRoom) + received;
}

} // namespace

QString transferReceiptHeadline(const core::Form& form)
{
    const QString received = QStringLiteral("已收钱");
    return form.checked(kOtherReceipt) ? form.text(kName) + received : received;
}

QString transferReceiptAmount(const core::Form& form)
{
    return QStringLiteral("￥") + draw::formatMoney(form.text(kAmount), false);
}

int renderTransferReceiptPage(draw::Graphics& graphics, const screen::PageContext& context)
{
    const core::Form& form = context.form;
    const int width = context.layers.page.width();
    const int height = context.layers.page.height();
    draw::fillRect(graphics, draw::makeRect(0, 0, width, height), draw::makeArgb(0xFFFFFF));
    drawCentredPicture(graphics, context.pictures.picture(kReceiptTick), width, 120);

    draw::StringFormat format;
    format.alignment = draw::StringAlignment::Center;
    const auto font = [&](int size) { return draw::makeFont(context.fonts, 1, size); };

    // The headline and the amount are one line each: a long name is shortened before
    // "已收钱", and a long amount is set smaller, rather than wrapping into a second line that
    // the box would cut through.
    draw::StringFormat oneLine = format;
    oneLine.flags |= draw::kFormatNoWrap;
    const int room = width - 2 * kSideMargin;
    const draw::Font headlineFont = font(40);
    draw::drawText(graphics, draw::makeRect(0, 320, width, 50),
                   fittedHeadline(form, headlineFont, oneLine, room), headlineFont, kBlack, oneLine);
    const QString amount = transferReceiptAmount(form);
    draw::drawText(graphics, draw::makeRect(0, 360, width, 140), amount,
                   alipay_detail::fittedFont(amount, font(75), static_cast<float>(room)), kBlack, oneLine);
    if (form.checked(kOwnReceipt))
        draw::drawText(graphics, draw::makeRect(0, 490, width, 40), QStringLiteral("查看零钱"), font(30),
                       kLink, format);

    // The time lines keep to the bottom of the layer, whatever the device: one centred line
    // each, shortened with "..." between the margins, in boxes as tall as the line really is
    // (35 px cut the glyphs' bottoms).
    const draw::Font times = font(29);
    const auto timeLine = static_cast<float>(draw::TextLayout(QString(), times, {}, {}).lineSpacing());
    draw::drawText(
        graphics, {0, static_cast<float>(height - 110), static_cast<float>(width), timeLine},
        draw::fitTextToWidth(QStringLiteral("转账时间: ") + form.text(kTransferTime), times, oneLine, room),
        times, kTimeGrey, oneLine);
    draw::drawText(
        graphics, {0, static_cast<float>(height - 70), static_cast<float>(width), timeLine},
        draw::fitTextToWidth(QStringLiteral("收钱时间: ") + form.text(kReceiptTime), times, oneLine, room),
        times, kTimeGrey, oneLine);
    return 0;
}

int renderPaymentSuccessPage(draw::Graphics& graphics, const screen::PageContext& context)
{
    const int width = context.layers.page.width();
    drawCentredPicture(graphics, context.pictures.picture(kSuccessTick), width, 35);

    draw::StringFormat format;
    format.alignment = draw::StringAlignment::Center;
    format.lineAlignment = draw::StringAlignment::Center;
    draw::drawText(graphics, draw::makeRect(0, 154, width, 0), QStringLiteral("支付成功"),
                   draw::makeFont(context.fonts, 1, 32), kSuccessGreen, format);
    return 0;
}

} // namespace kelvora::pages
