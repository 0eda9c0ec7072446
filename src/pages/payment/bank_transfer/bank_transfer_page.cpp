// The bank-transfer page, laid out on a running cursor and drawn scrolled.
#include "pages/payment/bank_transfer/bank_transfer_page.h"

#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/money.h"
#include "draw/text.h"
#include "pages/payment/alipay_detail_parts.h"
#include "pages/payment/bank_transfer/bank_transfer_controls.h"
#include "pages/payment/bank_transfer/bank_transfer_rows.h"

#include <algorithm>

namespace kelvora::pages {

using namespace bank_transfer;
using alipay_detail::rgb;
using draw::truncatePixel;

namespace {

constexpr int kRowHeight = 94;
constexpr int kValueLeft = 170;
constexpr int kValueWidth = 465;
constexpr int kArrowMargin = 30;
constexpr int kAvatar = 78;
constexpr int kNameLeft = 127;
constexpr float kAmountGap = 20; // a row's value to the amount beside it

const QString kDotPiece = QStringLiteral("zfb\\支付宝_处理中.png");

draw::StringFormat format(draw::StringAlignment horizontal, draw::StringAlignment vertical)
{
    draw::StringFormat result;
    result.alignment = horizontal;
    result.lineAlignment = vertical;
    return result;
}

const draw::StringFormat kTopLeft = format(draw::StringAlignment::Near, draw::StringAlignment::Near);
const draw::StringFormat kMiddleLeft = format(draw::StringAlignment::Near, draw::StringAlignment::Center);
const draw::StringFormat kMiddleRight = format(draw::StringAlignment::Far, draw::StringAlignment::Center);
const draw::StringFormat kMiddleCentre = format(draw::StringAlignment::Center, draw::StringAlignment::Center);
const draw::StringFormat kTopCentre = format(draw::StringAlignment::Center, draw::StringAlignment::Near);

struct Page {
    draw::Graphics& graphics;
    const screen::PageContext& context;
    const core::Form& form;
    int pageType;
    float width;
    QImage arrow;
    float cursor = 0;

    draw::Font font(qreal em, int slot = 1) const { return draw::makeFont(context.fonts, slot, em); }
    bool bankPage() const { return pageType == 7; }
    const QString& amountField() const { return bankPage() ? kAmount : transfer::kAmount; }
    // Shapes from the left edge start a pixel outside it: the layer's pixel centres sit on whole
    // coordinates, so an edge on 0 would leave column 0 half covered, a faint seam.
    void line(float x, float y) const
    {
        draw::drawLine(graphics, rgb(0xE5E5E5), x > 0 ? x : -1, y, width, y);
    }
    // The arrow centred in a band at the right edge, `height` high from `top`.
    void drawArrow(float top, float height) const
    {
        draw::drawImageAt(graphics, arrow,
                          {width - kArrowMargin - arrow.width(), top, float(arrow.width()), height}, true);
    }
    // Rows [top, top + height) across the page, every pixel of them: the layer's pixel centres
    // sit on whole coordinates, so the edges go half a pixel out (and past the layer's sides, as
    // the shared fill leaves the last column out).
    void band(float top, float height, draw::Argb colour) const
    {
        draw::fillRect(graphics, {-1, top - 0.5f, width + 2, height + 1}, colour);
    }
};

void drawStatusAndAmount(Page& page)
{
    const int status = page.form.selectedIndex(page.bankPage() ? kStatus : transfer::kStatus);
    if (status == 0 || status == 1) {
        draw::drawText(page.graphics, {28, 30, 150, 35},
                       status == 0 ? QStringLiteral("处理中") : QStringLiteral("交易成功"), page.font(28),
                       status == 0 ? rgb(0xFF830B) : rgb(0xA5A5A5), kTopLeft);
    }

    bool plus = page.pageType == 10;
    if (page.bankPage())
        plus = !payingToBank(page.form);
    const QString amount = (plus ? QStringLiteral("+") : QStringLiteral("-")) +
                           draw::formatMoney(page.form.text(page.amountField()), false);
    const draw::Font amountFont = alipay_detail::fittedFont(amount, page.font(110, 2), page.width - 30);
    draw::drawText(page.graphics, {15, 125, page.width - 15, 105}, amount, amountFont, rgb(0x333333),
                   kMiddleLeft);

    page.cursor = 290;
    if (page.bankPage()) {
        draw::drawText(page.graphics, {28, 265, page.width - 28, 30},
                       QStringLiteral("服务费") + draw::formatMoney(page.form.text(kFee), false),
                       page.font(28), rgb(0xA5A5A5), kMiddleLeft);
        page.cursor += 35;
    }
    page.line(31, page.cursor);
    page.cursor += 20;
}

void drawCounterpart(Page& page)
{
    const float top = page.cursor;
    const draw::RectF avatar{30, top, kAvatar, kAvatar};
    {
        // The picture cut to a square with rounded corners.
        const QImage picture =
            alipay_detail::boxPicture(page.context, page.bankPage() ? kIcon : transfer::kIcon);
        if (!picture.isNull()) {
            QBrush brush(picture.scaled(kAvatar, kAvatar, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            brush.setTransform(QTransform::fromTranslate(avatar.x, avatar.y));
            page.graphics.fillPathAsPicture(
                draw::createRoundRectPath({avatar.x, avatar.y, kAvatar + 1, kAvatar + 1}, 10), brush);
        }
    }
    if (!page.bankPage()) {
        const QImage badge = alipay_detail::piece(
            page.context, alipay_detail::badgePiece(page.form.selectedIndex(transfer::kMembership)));
        draw::drawImageRect(page.graphics, badge, {85, top + 55, 28, 28});
    }

    const draw::Font nameFont = page.font(30);
    float nameWidth = page.width - kNameLeft;
    if (!page.bankPage()) {
        page.drawArrow(top, 75);
        // A long name ends in "..." before the arrow instead of running under it.
        nameWidth = page.width - kArrowMargin - page.arrow.width() - 20 - kNameLeft;
    }
    draw::StringFormat oneLine = kMiddleLeft;
    oneLine.flags = draw::kFormatNoWrap;
    oneLine.trimming = draw::StringTrimming::None;
    const QString name = draw::fitTextToWidth(page.form.text(page.bankPage() ? kBank : transfer::kName),
                                              nameFont, oneLine, truncatePixel(nameWidth));
    draw::drawText(page.graphics, {kNameLeft, top, nameWidth, kAvatar}, name, nameFont, rgb(0x000000),
                   oneLine);
    page.cursor += 120;

    page.line(0, page.cursor);
    page.band(page.cursor + 1, 19, rgb(0xF5F5F9));
    page.cursor += 20;
    page.line(0, page.cursor);
}

void drawProgress(Page& page)
{
    const bool done = bankTransferDone(page.form);
    const float width = page.width;
    page.cursor += 50;
    const float y = page.cursor;
    const int x1 = truncatePixel(width * 0.2f);
    const int dot = truncatePixel(width * 0.028f);
    const int step = truncatePixel(width * 0.3f);
    const QImage dotPicture = alipay_detail::piece(page.context, kDotPiece);

    draw::drawLine(page.graphics, rgb(0x00AAEE), x1, y, x1 + width * 0.3f, y, 5);
    draw::drawImageRect(page.graphics, dotPicture,
                        {float(x1 - dot / 2), y - dot / 2, float(dot), float(dot)});
    const int x2 = truncatePixel(x1 + width * 0.3f);
    draw::drawLine(page.graphics, done ? rgb(0x00AAEE) : rgb(0xE5E5E5), x2, y, x2 + width * 0.3f, y, 5);
    draw::drawImageRect(page.graphics, dotPicture,
                        {float(x2 - dot / 2), y - dot / 2, float(dot), float(dot)});
    const int x3 = truncatePixel(x2 + width * 0.3f);
    const QImage end = alipay_detail::piece(page.context, done ? QStringLiteral("zfb\\支付宝_到账.png")
                                                               : QStringLiteral("zfb\\支付宝_未到账.png"));
    draw::drawImageRect(page.graphics, end, {float(x3 - 19), y - 19, 38, 38});

    page.cursor += 20;
    const QString labels[] = {QStringLiteral("付款成功"), QStringLiteral("银行处理中"),
                              QStringLiteral("到账成功")};
    const QString times[] = {page.form.text(kPaidTime), page.form.text(kProcessingTime),
                             alipay_detail::arrivalStepTime(page.form.text(kArrivedTime), done)};
    // The labels' 30-px boxes place them; the glyphs' bottoms reach past 30 px, so they do not clip.
    draw::StringFormat label = kTopCentre;
    label.flags = draw::kFormatNoClip;
    float column = truncatePixel(width * 0.0234375f) + dot;
    for (int i = 0; i < 3; ++i) {
        const draw::Argb labelColour = i == 2 && !done ? rgb(0x999999) : rgb(0x00AAEE);
        draw::drawText(page.graphics, {column, page.cursor, float(step), 30}, labels[i], page.font(25),
                       labelColour, label);
        // A time is a number: it shrinks to its column before it wraps, so "预计 … 之前" never
        // leaves a lone character on a second line.
        draw::drawAmountText(page.graphics, {column, page.cursor + 35, float(step), 55}, times[i],
                             page.font(20), rgb(0xCDCDCD), kTopCentre);
        column += step;
    }
    page.cursor += 160;
    page.line(31, page.cursor);
}

void drawRows(Page& page)
{
    const draw::Font rowFont = page.font(28);
    const int kindIndex = page.form.selectedIndex(page.bankPage() ? kKind : transfer::kKind);
    for (const DetailRow& row : bankTransferRows(page.form, page.pageType)) {
        const float top = page.cursor;
        draw::drawText(page.graphics, {28, top, 125, 95}, row.label, rowFont, rgb(0x666666), kMiddleLeft);
        draw::Argb valueColour = rgb(0xA3A3A3);
        if (row.label == kNotifyLabel) {
            valueColour = rgb(0x00AAEE);
            page.drawArrow(top, 98);
        }
        // Values wrap inside their row and rows never grow: the lines that fit whole are shown,
        // the last ending in "…" when the value goes on.
        // The payment row shares its row with the amount at the right: the value yields to it.
        const bool payment = row.label == kPaymentRowLabel;
        const QString amount = payment ? page.form.text(page.amountField()) : QString();
        const draw::RectF amountBox{kValueLeft, top, page.width - 210, 95};
        float valueWidth = kValueWidth;
        if (payment && !amount.isEmpty()) {
            const draw::TextMeasure measured = draw::measureText(amount, rowFont, kMiddleRight, amountBox);
            if (measured.ok)
                valueWidth = std::min(valueWidth, measured.bounds.x - kValueLeft - kAmountGap);
        }
        const QString value = alipay_detail::fitTextToBox(row.value, rowFont, kMiddleLeft, valueWidth, 95);
        draw::drawText(page.graphics, {kValueLeft, top, valueWidth, 95}, value, rowFont, valueColour,
                       kMiddleLeft);
        if (payment) {
            draw::drawText(page.graphics, amountBox, amount, rowFont, rgb(0xA3A3A3), kMiddleRight);
            // A card transfer shows its card's statement link one empty row further down.
            if (kindIndex == 1) {
                page.cursor += 2 * kRowHeight;
                draw::drawText(page.graphics, {kValueLeft, page.cursor, kValueWidth, 95},
                               QStringLiteral("查看银行卡使用明细"), rowFont, valueColour, kMiddleLeft);
                page.drawArrow(page.cursor, 95);
                page.line(171, page.cursor);
            }
        }
        page.line(31, page.cursor + kRowHeight);
        page.cursor += kRowHeight;
    }
}

} // namespace

int renderBankTransferPage(draw::Graphics& graphics, const screen::PageContext& context)
{
    const int width = context.layers.page.width();
    const int height = context.layers.page.height();
    draw::fillRect(graphics, {0, 0, float(width), float(height)}, rgb(0xFFFFFF));
    graphics.translate(0, -context.scroll);

    Page page{graphics,         context,      context.form,
              context.pageType, float(width), alipay_detail::piece(context, alipay_detail::kRightArrowPiece)};
    drawStatusAndAmount(page);
    drawCounterpart(page);
    if (page.bankPage())
        drawProgress(page);
    drawRows(page);

    page.cursor += 1;
    const bool questionBand = page.form.checked(page.bankPage() ? kQuestionBand : transfer::kQuestionBand);
    if (questionBand) {
        page.cursor += 1;
        page.band(page.cursor, 114, rgb(0xFFFFFF));
        draw::drawText(graphics, {0, page.cursor, float(width), 114}, QStringLiteral("对此订单有疑问?"),
                       page.font(28), rgb(0x00AAEE), kMiddleCentre);
        page.cursor += 115;
    }
    const int bottom = truncatePixel(page.cursor);
    if (height - bottom > 0)
        page.band(bottom, height - bottom, rgb(0xF5F5F9));
    page.line(0, bottom);
    return bottom;
}

} // namespace kelvora::pages
