// The transfer-details page, laid out on a running cursor and drawn scrolled.
#include "pages/payment/transfer_details/transfer_details_page.h"

#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/money.h"
#include "draw/text.h"
#include "pages/payment/alipay_detail_parts.h"
#include "pages/payment/transfer_details/transfer_details_controls.h"
#include "pages/payment/transfer_details/transfer_details_rows.h"

#include <algorithm>

namespace kelvora::pages {

using namespace transfer_details;
using alipay_detail::rgb;
using draw::truncatePixel;

namespace {

constexpr int kTop = 24;
constexpr int kAvatarSize = 58;
constexpr int kAvatarGap = 10;      // avatar to name
constexpr int kArrowGap = 10;       // name to arrow
constexpr int kSideMargin = 30;     // nothing of the avatar line closer to the edges
constexpr int kRowGap = 30;         // below each row's value
constexpr int kArrowRowMargin = 25; // value to the arrow of an arrow row
constexpr int kTimelineLeft = 455;  // the timeline's left edge, from the right
constexpr int kTimeHeight = 36;

const QString kArrowPiece = QStringLiteral("3_4_18\\Arrow.png");
const QString kQuestion = QStringLiteral("对此订单有疑问?");

draw::StringFormat format(draw::StringAlignment horizontal, draw::StringAlignment vertical)
{
    draw::StringFormat result;
    result.alignment = horizontal;
    result.lineAlignment = vertical;
    return result;
}

const draw::StringFormat kCentred = format(draw::StringAlignment::Center, draw::StringAlignment::Center);
const draw::StringFormat kTopLeft = format(draw::StringAlignment::Near, draw::StringAlignment::Near);
const draw::StringFormat kTopRight = format(draw::StringAlignment::Far, draw::StringAlignment::Near);

struct Page {
    draw::Graphics& graphics;
    const screen::PageContext& context;
    const core::Form& form;
    int pageType;
    int width;
    QImage arrow;
    float cursor = kTop; // always a whole pixel

    const resources::FontTable& fonts() const { return context.fonts; }
    draw::Font font(qreal em) const { return draw::makeFont(fonts(), 1, em); }
    bool bankCard() const { return pageType == 18; }
};

// The avatar, the name beside it and (pages 3, 4) the arrow after it, centred as one group.
void drawAvatarLine(Page& page)
{
    const draw::Font nameFont = page.font(35);
    const int arrowWidth = page.bankCard() ? 0 : 15;
    // A name too long for the line ends in "..." rather than pushing the avatar off the page.
    const int nameRoom = page.width - 2 * kSideMargin - (arrowWidth + kAvatarSize + 2 * kAvatarGap);
    draw::StringFormat oneLine = kCentred;
    oneLine.flags = draw::kFormatNoWrap | draw::kFormatNoClip;
    oneLine.trimming = draw::StringTrimming::None;
    const QString name = draw::fitTextToWidth(page.form.text(page.bankCard() ? bank_card::kName : kName),
                                              nameFont, oneLine, nameRoom);
    const draw::RectF measured = draw::measureText(name, nameFont, oneLine, {}).bounds;

    const float top = page.cursor;
    const int avatarX =
        truncatePixel(page.width / 2.0f - (arrowWidth + kAvatarSize + measured.width + 2 * kAvatarGap) / 2);
    const draw::RectF nameBox{static_cast<float>(avatarX + kAvatarSize + kAvatarGap),
                              top + kAvatarSize / 2.0f - measured.height / 2, measured.width,
                              measured.height};

    draw::drawCircleImage(
        page.graphics, alipay_detail::boxPicture(page.context, page.bankCard() ? bank_card::kIcon : kAvatar),
        avatarX, truncatePixel(top), kAvatarSize, kAvatarSize);
    if (!page.bankCard()) {
        const QImage badge = alipay_detail::piece(
            page.context, alipay_detail::badgePiece(page.form.selectedIndex(kMembership)));
        draw::drawImageRect(page.graphics, badge,
                            {static_cast<float>(avatarX + kAvatarSize - 20), top + kAvatarSize - 28, 28, 28});
    }
    draw::drawText(page.graphics, nameBox, name, nameFont, rgb(0x000000), oneLine);
    if (!page.bankCard() && !page.arrow.isNull()) {
        draw::drawImageAt(page.graphics, page.arrow,
                          {nameBox.x + measured.width + kArrowGap,
                           top + kAvatarSize / 2.0f - page.arrow.height() / 2.0f, 0, 0},
                          false);
    }
    page.cursor = kTop + kAvatarSize + 40;
}

void drawAmountAndStatus(Page& page)
{
    const QString sign = page.pageType == 3 ? QStringLiteral("+") : QStringLiteral("-");
    const QString amount =
        sign + draw::formatMoney(page.form.text(page.bankCard() ? bank_card::kAmount : kAmount), true);
    const draw::Font amountFont =
        alipay_detail::fittedFont(amount, page.font(60), page.width - 2.0f * kSideMargin);
    // The 65-px box places the line; it must not clip it: at 60 px the comma's tail reaches below it.
    draw::StringFormat amountFormat = kCentred;
    amountFormat.flags = draw::kFormatNoClip;
    draw::drawText(page.graphics, {0, page.cursor, static_cast<float>(page.width), 65}, amount, amountFont,
                   rgb(0x000000), amountFormat);
    page.cursor += 65 + 30;

    QString status;
    bool processing = false;
    if (page.bankCard()) {
        processing = bankCardProcessing(page.form);
        status = processing ? QStringLiteral("处理中") : QStringLiteral("处理成功");
    } else {
        processing = page.form.selectedIndex(kStatus) == 1;
        status = page.form.text(kStatus);
    }
    draw::drawText(page.graphics, {0, page.cursor, static_cast<float>(page.width), 35}, status, page.font(30),
                   processing ? rgb(0xFF830B) : rgb(0xA5A5A5), kCentred);
    page.cursor += 35 + 40;
}

// The processing timeline: its picture carries the steps, the page writes their times.
void drawTimeline(Page& page)
{
    const QString piece = bankCardProcessing(page.form) ? QStringLiteral("3_4_18\\18_处理中.png")
                                                        : QStringLiteral("3_4_18\\18_到账成功.png");
    const QImage timeline = alipay_detail::piece(page.context, piece);
    const int left = page.width - kTimelineLeft;
    const float top = page.cursor + 5;
    const int pictureHeight = timeline.height();
    draw::drawImageAt(page.graphics, timeline, {static_cast<float>(left), top, 0, 0}, false);

    const float timesLeft = static_cast<float>(left + timeline.width());
    const float timesWidth = page.width - kSideMargin - timesLeft;
    const draw::Font timeFont = page.font(25);
    const float rows[] = {top, top + pictureHeight / 2.0f - kTimeHeight / 2.0f,
                          top + pictureHeight - kTimeHeight};
    const QString times[] = {page.form.text(bank_card::kPaidTime), page.form.text(bank_card::kProcessingTime),
                             alipay_detail::arrivalStepTime(page.form.text(bank_card::kArrivedTime),
                                                            !bankCardProcessing(page.form))};
    // One line each: a time a little wider than its room reaches left, towards the step's label.
    draw::StringFormat oneLine = kTopRight;
    oneLine.flags = draw::kFormatNoWrap | draw::kFormatNoClip;
    oneLine.trimming = draw::StringTrimming::None;
    for (int i = 0; i < 3; ++i)
        draw::drawText(page.graphics, {timesLeft, rows[i], timesWidth, kTimeHeight}, times[i], timeFont,
                       rgb(0xD4D4D4), oneLine);
    page.cursor += pictureHeight + kTimeHeight;
}

void drawRows(Page& page)
{
    const draw::Font rowFont = page.font(30);
    const int valueLeft = truncatePixel(page.width * 0.238f);
    for (const DetailRow& row : detailRows(page.form, page.pageType)) {
        if (row.label == kCreatedLabel) {
            draw::drawLine(page.graphics, rgb(0xE0E0E0), kSideMargin, page.cursor, page.width, page.cursor);
            page.cursor += kRowGap;
        }
        draw::drawText(page.graphics, {25, page.cursor, 300, 60}, row.label, rowFont, rgb(0x818181),
                       kTopLeft);
        if (row.label == kProgressLabel) {
            drawTimeline(page);
            continue;
        }
        float valueRight = page.width - kSideMargin;
        if (hasArrow(row.label)) {
            const int arrowX = truncatePixel(page.width - kSideMargin - page.arrow.width());
            draw::drawImageAt(page.graphics, page.arrow, {static_cast<float>(arrowX), page.cursor + 8, 0, 0},
                              false);
            valueRight = arrowX - kArrowRowMargin;
        }
        // Long values wrap inside their box and push the rows below down.
        const draw::RectF box{static_cast<float>(valueLeft), page.cursor, valueRight - valueLeft, 0};
        // An empty value still takes its label's line: the next label must not sit on this one.
        const float valueHeight =
            std::max(draw::measureText(row.value, rowFont, kTopRight, box).bounds.height,
                     draw::measureText(row.label, rowFont, kTopLeft, {}).bounds.height);
        draw::Argb colour = rgb(0x949494);
        if (row.label == kNotifyLabel)
            colour = rgb(0x00AAEE);
        else if (row.label == kTipLabel)
            colour = rgb(0xFF8713);
        draw::drawText(page.graphics, box, row.value, rowFont, colour, kTopRight);
        page.cursor += truncatePixel(valueHeight) + kRowGap; // whole pixels: crisp lines and pieces below
    }
}

} // namespace

int renderTransferDetailsPage(draw::Graphics& graphics, const screen::PageContext& context)
{
    const int width = context.layers.page.width();
    const int height = context.layers.page.height();
    draw::fillRect(graphics, {0, 0, static_cast<float>(width), static_cast<float>(height)}, rgb(0xFFFFFF));
    graphics.translate(0, -context.scroll);

    Page page{graphics,         context, context.form,
              context.pageType, width,   alipay_detail::piece(context, kArrowPiece)};
    drawAvatarLine(page);
    drawAmountAndStatus(page);
    drawRows(page);

    page.cursor += 16;
    draw::drawText(graphics, {0, page.cursor, static_cast<float>(width), 75}, kQuestion, page.font(28),
                   rgb(0x00AAEE), kCentred);
    page.cursor += 75;

    // Every pixel of the light area, crisp: the layer's pixel centres sit on whole coordinates,
    // so the fill's edges go half a pixel out (and past the layer's sides, as the shared fill
    // leaves the last column out).
    const int bottom = truncatePixel(page.cursor);
    if (height - bottom - context.scroll > 0)
        draw::fillRect(graphics, {-1, bottom - 0.5f, width + 2.0f, static_cast<float>(height + 1)},
                       rgb(0xF5F5F9));
    return bottom;
}

} // namespace kelvora::pages
