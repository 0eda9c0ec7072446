// The QQ red-packet pages' title bars.
#include "pages/packet/red_packet_title_bars.h"

#include "draw/colour.h"
#include "draw/nudge.h"
#include "draw/text.h"
#include "pages/packet/badge_records/badge_records_controls.h"
#include "pages/packet/ranking_records/ranking_records_controls.h"
#include "pages/title_bands.h"

namespace kelvora::pages {

namespace {

using screen::title_bar::Canvas;

// Every text these bars draw uses this colour: the side texts, the title and the year.
const draw::Argb kWhite = draw::makeArgb(0xFFFFFF);

// The red band: the back arrow and "返回" on the left, `right` on the right, `title` between.
void drawRedBand(Canvas& canvas, const QString& right, const QString& title)
{
    // The band's vertical middle: the back arrow, both side texts and the title are all centred on
    // it.
    const int y = title_bands::middle(canvas);
    // Edge to edge: the band meets a page of its own red.
    title_bands::fill(canvas, draw::makeArgb(0x503ACF));

    // The drawn arrow sets the side texts' boxes: its height is their height, and its width sets
    // where "返回" starts.
    const QImage back = title_bands::drawAndroidBack(canvas, y);
    const int h = back.height();
    // The boxes are centred on y: for example y = 60 and h = 30 give top 45, so the boxes span 45
    // to 75.
    const int top = draw::truncatePixel(y - h / 2.0f);

    // Both side texts share this font.
    const draw::Font side = canvas.font(5, 33);
    canvas.format.alignment = draw::StringAlignment::Near;
    canvas.format.lineAlignment = draw::StringAlignment::Center;
    // The box has no width, so its x anchors the text. With Near alignment, "返回" starts 18 px past
    // the arrow's width.
    canvas.drawText(QStringLiteral("返回"), side, kWhite, draw::makeRect(back.width() + 18, top, 0, h));

    // The format lives on the canvas. Far now ends the right text 20 px from the edge, and the
    // Center line alignment set above still holds.
    canvas.format.alignment = draw::StringAlignment::Far;
    canvas.drawText(right, side, kWhite, draw::makeRect(canvas.width - 20, top, 0, h));

    title_bands::drawBandTitle(canvas, title, y);
}

} // namespace

// The year is right-aligned to a zero-size box at width - 30, so it ends 30 px from the right edge
// at the nudged origin.
void drawRedPacketYearBar(Canvas& canvas)
{
    canvas.format.alignment = draw::StringAlignment::Far;
    draw::nudgeTransform(canvas.graphics, 27);
    canvas.drawText(redPacketPagesYear(canvas.context.form), canvas.font(1, 35), kWhite,
                    draw::RectF{static_cast<float>(canvas.width - 30), 0, 0, 0});
}

// On the detail band, "红包记录" sits on the right and "QQ红包" is the title.
void drawRedPacketDetailBar(Canvas& canvas)
{
    drawRedBand(canvas, QStringLiteral("红包记录"), QStringLiteral("QQ红包"));
}

// On the records band, the ranking records' year sits on the right and "红包记录" is the title.
void drawRedPacketRecordsBar(Canvas& canvas)
{
    drawRedBand(canvas, redPacketRecordsYear(canvas.context.form), QStringLiteral("红包记录"));
}

QString redPacketPagesYear(const core::Form& form)
{
    // The year is taken as typed, so an empty field gives "年" alone.
    return form.text(badge_records::kYear) + QStringLiteral("年");
}

QString redPacketRecordsYear(const core::Form& form)
{
    // Here the year is read as a number and printed back with QString::number, so it has no
    // grouping separators.
    return QString::number(form.number(ranking_records::kYear)) + QStringLiteral("年");
}

} // namespace kelvora::pages
