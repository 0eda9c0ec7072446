// The QQ red-packet records with ranking.
#include "pages/packet/ranking_records/ranking_records_page.h"

#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/money.h"
#include "draw/text.h"
#include "pages/packet/packet_text.h"
#include "pages/packet/ranking_records/ranking_records_controls.h"
#include "pages/packet/ranking_records/ranking_records_lists.h"
#include "screen/render_caches.h"

namespace kelvora::pages {

using namespace ranking_records;
using packet::Anchor;

namespace {

// The scrolled content is clipped at this height, so the summary and rows disappear under the
// band.
constexpr int kBandHeight = 96; // the fixed red band with the tabs
// Rows lying within 8 px above or below the visible window are still drawn.
constexpr int kDrawSlack = 8;
const draw::Argb kRed = packet::rgb(0xCF3A50);
const draw::Argb kBlack = packet::rgb(0x000000);
const draw::Argb kGrey = packet::rgb(0xC7C7C7);
const draw::Argb kNoteGrey = packet::rgb(0xF8F9FA);

void fill(draw::Graphics& graphics, float x, float y, float width, float height, draw::Argb colour)
{
    graphics.fillRect(QRectF(x, y, width, height), QBrush(draw::toQColor(colour)));
}

void drawSummary(draw::Graphics& graphics, const screen::PageContext& context,
                 resources::DecodedPictures& pictures)
{
    const core::Form& form = context.form;
    const int width = context.layers.page.width();
    const float middle = width / 2.0f;
    constexpr int y = kBandHeight;
    // The 140-px round avatar is centred horizontally, 50 px below the band.
    draw::drawCircleImage(graphics, pictures.picture(form.picture(kUserIcon)), width / 2 - 70, y + 50, 140,
                          140);

    // The "排行榜" button is 122 px wide and sits 146 px from the right edge, which leaves a 24-px
    // margin on that side. Its label is centred in the button.
    const draw::RectF ranking = draw::makeRect(width - 146, y + 50, 122, 56);
    graphics.strokePath(draw::createRoundRectPath(ranking, 55), draw::createPen(kRed, 2));
    packet::drawAnchored(graphics, QStringLiteral("排行榜"), packet::pageFont(context.fonts, 29), kRed,
                         ranking.x + ranking.width / 2, ranking.y + ranking.height / 2, Anchor::Centre);

    // "<name>共收到": one centred line between the screen's margins, the name shortened with
    // "..." so that "共收到" always shows.
    const draw::Font text = packet::pageFont(context.fonts, 35);
    const QString received = QStringLiteral("共收到");
    // The name gets the width between the margins less the width of "共收到", so the suffix always
    // fits beside it.
    const int room = width - 2 * packet::kScreenMargin;
    const QString name = packet::fitLine(context.fonts, form.text(kUserName), 35,
                                         room - static_cast<int>(packet::anchoredWidth(received, text)));
    packet::drawAnchored(graphics, name + received, text, kBlack, middle, y + 236, Anchor::Centre);

    // The total: never cut or shortened; it shrinks so that it and its "元" keep between the
    // margins.
    const QString total = draw::formatCents(form.text(kTotal));
    const draw::Font full = packet::pageFont(context.fonts, 95);
    // The shrink target leaves room for two widths of "元" at 35 px. This keeps the centred total
    // and the "元" after it inside the margins.
    const draw::Font large =
        draw::shrinkToFit(total, full, room - 2 * packet::anchoredWidth(QStringLiteral("元"), text));
    packet::drawAnchored(graphics, total, large, kRed, middle, y + 330, Anchor::Centre);
    const QSizeF measured = packet::anchoredSize(total, large);
    // "元" keeps the distance from the last digit the full size gives it: a shrunk total has
    // less padding, and "元" would touch its digit.
    const auto keptPadding = static_cast<float>((full.emSize - large.emSize) / 6);
    // "元" is centred just right of the total. Its vertical centre is 50 px above the total's
    // bottom edge (its centre plus half its height), so it sits low, near the digits' baseline.
    packet::drawAnchored(graphics, QStringLiteral("元"), text, kRed,
                         middle + static_cast<float>(measured.width() / 2) + keptPadding,
                         static_cast<float>(y + 330 + measured.height() / 2 - 50), Anchor::Centre);

    packet::drawAnchored(graphics, QStringLiteral("%1个").arg(form.text(kPacketCount)),
                         packet::pageFont(context.fonts, 37), packet::rgb(0x777777), middle, y + 422,
                         Anchor::Centre);
    // The summary ends here at kRecordListTop, and the first row starts directly below this line.
    packet::drawSeparator(graphics, 0, static_cast<float>(width), kRecordListTop);
}

// Built once per render and shared by every row: the two fonts, the layer width and whether the
// sent tab is shown.
struct RowStyle {
    draw::Font large;
    draw::Font small;
    int width = 0;
    bool sent = false;
};

void drawRecord(draw::Graphics& graphics, const PacketRecord& record, int top, bool last,
                const RowStyle& style)
{
    const auto y = static_cast<float>(top);
    const auto right = static_cast<float>(style.width - 25);
    // The amount is right-aligned 25 px from the edge. The name beside it is shortened so it stops
    // where the amount begins, less drawLeftBefore's gap.
    const QString amount = draw::formatCents(record.amount) + QStringLiteral("元");
    packet::drawAnchored(graphics, amount, style.large, kBlack, right, y + 50, Anchor::Right);
    packet::drawLeftBefore(graphics, record.name, style.large, kBlack, 25, y + 50,
                           right - packet::anchoredWidth(amount, style.large));
    const QString finished = QStringLiteral("已领完");
    float dateLimit = right;
    // Only the sent tab shows "已领完" on the date line. The date's limit then moves left by that
    // text's width.
    if (style.sent) {
        packet::drawAnchored(graphics, finished, style.small, kGrey, right, y + 95, Anchor::Right);
        dateLimit -= packet::anchoredWidth(finished, style.small);
    }
    packet::drawLeftBefore(graphics, record.date, style.small, kGrey, 28, y + 95, dateLimit);
    // Every separator is inset 25 px from the left except the last row's, which spans the full
    // width above the year note.
    packet::drawSeparator(graphics, last ? 0.0f : 25.0f, static_cast<float>(style.width),
                          y + kRecordRowHeight);
}

void drawYearNote(draw::Graphics& graphics, const screen::PageContext& context, int top)
{
    const int width = context.layers.page.width();
    const auto y = static_cast<float>(top);
    // The note band starts directly after the last row at top and is kRecordNoteHeight tall.
    fill(graphics, 0, y, static_cast<float>(width), kRecordNoteHeight, kNoteGrey);
    packet::drawSeparator(graphics, 0, static_cast<float>(width), y);
    packet::drawAnchored(graphics, QStringLiteral("支持查看最近一年的红包记录"),
                         packet::pageFont(context.fonts, 30), kBlack, width / 2.0f, y + 50, Anchor::Centre);
}

void drawTab(draw::Graphics& graphics, const screen::PageContext& context, const QString& label, float centre,
             bool chosen)
{
    const draw::Argb gold = packet::rgb(0xFBD49D);
    packet::drawAnchored(graphics, label, packet::pageFont(context.fonts, 33),
                         chosen ? gold : packet::rgb(0x952438), centre, 43, Anchor::Centre);
    // The chosen tab gets a 150 × 9 gold underline running from y 87 to 96, which is the band's
    // bottom edge.
    if (chosen)
        fill(graphics, centre - 75, 87, 150, 9, gold);
}

// Fixed on the screen: the red band with the tabs and, on the received tab, the balance bar.
void drawFixedBars(draw::Graphics& graphics, const screen::PageContext& context)
{
    const int width = context.layers.page.width();
    const int height = context.layers.page.height();
    const float middle = width / 2.0f;
    // The red band is filled from 20 px above the layer's top down to kBandHeight.
    fill(graphics, 0, -20, static_cast<float>(width), kBandHeight + 20, kRed);
    drawTab(graphics, context, QStringLiteral("我收到的"), middle - 125, context.form.checked(kReceivedView));
    drawTab(graphics, context, QStringLiteral("我发出的"), middle + 125, context.form.checked(kSentView));
    // The sent tab has no bottom bar, so it ends here after the band and the tabs.
    if (!context.form.checked(kReceivedView))
        return;
    // A 55-px gradient from height - 151 to height - 96 fades into the bar's grey right above the
    // bar.
    draw::fillGradientRect(graphics, draw::makeRect(0, height - 151, width, 55), packet::rgb(0xF8F9FA, 0),
                           kNoteGrey);
    fill(graphics, 0, static_cast<float>(height - kBalanceBarHeight), static_cast<float>(width),
         kBalanceBarHeight, kNoteGrey);
    packet::drawSeparator(graphics, 0, static_cast<float>(width),
                          static_cast<float>(height - kBalanceBarHeight));
    // The note's centre line is 49 px above the bottom, about the middle of the 96-px bar.
    packet::drawBalanceNote(graphics, context.fonts, width, static_cast<float>(height - 49));
}

} // namespace

int rankingRecordsContentHeight(int records, bool receivedTab)
{
    // For example, 10 records on the received tab give 596 + 1330 + 160 + 96 = 2182.
    return kRecordListTop + records * kRecordRowHeight + kRecordNoteHeight +
           (receivedTab ? kBalanceBarHeight : 0);
}

int renderRankingRecordsPage(draw::Graphics& graphics, const screen::PageContext& context)
{
    const int height = context.layers.page.height();
    const screen::ComposeCaches composeCaches(context.caches);
    screen::RenderCaches& caches = composeCaches.get();

    graphics.clear(0xFFFFFFFF); // opaque: a scroll redraws the layer without clearing it first
    graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);
    // What scrolls is cut where the fixed bars begin rather than painted and covered by them.
    {
        // The clip is set in screen coordinates. The scroll transform is removed first and
        // restored afterwards, so the clip window stays put while the content moves. With a
        // 1920-px layer on the received tab, the window runs from 96 to 1824.
        const QTransform scrolled = graphics.transform();
        graphics.resetTransform();
        const int barTop = context.form.checked(kReceivedView) ? height - kBalanceBarHeight : height;
        graphics.setClip(draw::makeRect(0, kBandHeight, context.layers.page.width(), barTop - kBandHeight));
        graphics.setTransform(scrolled);
    }
    drawSummary(graphics, context, caches.userPictures);

    const auto& records = rankingRecordsLists(context).records;
    const int count = static_cast<int>(records.size());
    const RowStyle style{packet::pageFont(context.fonts, 37), packet::pageFont(context.fonts, 28),
                         context.layers.page.width(), context.form.checked(kSentView)};
    // The first row that can be visible is found by division. With scroll 1000 it is (1000 - 8 -
    // 596) / 133 = 2, whose row spans 862 to 995. A small scroll gives a negative quotient, which
    // is clamped to row 0.
    const int first = std::max(0, (context.scroll - kDrawSlack - kRecordListTop) / kRecordRowHeight);
    for (int i = first; i < count; ++i) {
        const int top = kRecordListTop + i * kRecordRowHeight;
        // Rows are in order down the page, so once one starts below the window plus the slack,
        // every later row does too.
        if (top > context.scroll + height + kDrawSlack)
            break;
        drawRecord(graphics, records[static_cast<std::size_t>(i)], top, i + 1 == count, style);
    }
    // The year note is always drawn after the last row. If it falls off-screen, the clip hides it.
    drawYearNote(graphics, context, kRecordListTop + count * kRecordRowHeight);

    // The transform and clip are reset so the fixed bars draw in screen coordinates over
    // everything scrolled.
    graphics.resetTransform();
    graphics.resetClip();
    drawFixedBars(graphics, context);
    return rankingRecordsContentHeight(count, context.form.checked(kReceivedView));
}

} // namespace kelvora::pages
