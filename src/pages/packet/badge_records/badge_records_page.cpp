// The red-packet records with type badges: drawn in page coordinates with the scroll position
// subtracted by hand, so the bottom bar stays fixed.
#include "pages/packet/badge_records/badge_records_page.h"

#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/colour.h"
#include "pages/packet/badge_records/badge_records_controls.h"
#include "pages/packet/badge_records/badge_records_lists.h"
#include "pages/packet/box_text.h"
#include "screen/render_caches.h"

namespace kelvora::pages {

using namespace badge_records;
using draw::RectF;
using packet::BoxText;
using packet::drawBoxText;
using packet::rgb;
using packet::StringAlignment;

namespace {

constexpr int kRowHeight = 127;
constexpr int kBottomBar = 78;
// The grey below the last record starts this far above the layer's bottom.
constexpr int kGreyGap = 128;
constexpr int kAvatarTop = 36;
constexpr int kAvatarSide = 128;
constexpr float kMargin = 30;
constexpr int kBadgeGap = 10; // between the name and its badge
constexpr qreal kNameSize = 36;
constexpr qreal kAmountSize = 34;

const QString kRankingLink = QStringLiteral("我的排行榜 >");
const QString kCurrency = QStringLiteral("元");
const QString kPiece = QStringLiteral("个");
const QString kReceived = QStringLiteral("收到");
const QString kSent = QStringLiteral("发出");
const QString kAllClaimed = QStringLiteral("已领完");
const QString kTriangle = QStringLiteral("19_20\\19_选项三角形.png");
const QString kCommandBadge = QStringLiteral("19_20\\令.png");
const QString kGroupBadge = QStringLiteral("19_20\\拼_白.png");
const QString kGroupingBadge = QStringLiteral("19_20\\拼.png");
const QString kEmptyPicture = QStringLiteral("19_20\\暂无记录.png");
const QString kPrompt = QStringLiteral("19_20\\Pormpt1.png");

RectF box(float x, float y, float width, float height)
{
    return {x, y, width, height};
}

struct TabColours {
    draw::Argb background;
    draw::Argb text;
};

TabColours tabColours(bool selected)
{
    return selected ? TabColours{rgb(0xB83341), rgb(0xFFFFFF)} : TabColours{rgb(0xC43846), rgb(0xFFDC73)};
}

// The badge drawn after a record's name; the lowest flag of the type decides.
QString badgeFor(int type)
{
    if (type & kBadgeCommand)
        return kCommandBadge;
    if (type & kBadgeGroup)
        return kGroupBadge;
    if (type & kBadgeGrouping)
        return kGroupingBadge;
    return {};
}

void drawHeader(draw::Graphics& graphics, const screen::PageContext& context, screen::RenderCaches& caches,
                int headerHeight)
{
    const core::Form& form = context.form;
    const float width = static_cast<float>(context.layers.page.width());
    const float sp = static_cast<float>(context.scroll);
    // One pixel wider and higher than the header: a plain fill leaves its last column and row
    // white, a seam against the red title bar and tabs.
    draw::fillRect(graphics, box(0, -sp, width + 1, static_cast<float>(headerHeight + 1)), rgb(0xD13E4C));
    graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);
    int q = kAvatarTop;
    draw::drawCircleImage(graphics, caches.userPictures.picture(form.picture(kUserIcon)),
                          static_cast<int>(width / 2 - kAvatarSide / 2), q - context.scroll, kAvatarSide,
                          kAvatarSide);
    q += kAvatarSide + 30;
    // The name: one centred line between the screen's margins, shortened with "..."; its 40-px
    // box places it and does not cut its descenders.
    const BoxText centred{36, rgb(0xFFFFFF), StringAlignment::Center, StringAlignment::Center,
                          draw::kFormatNoWrap | draw::kFormatNoClip};
    packet::drawCentredLine(graphics, context.fonts, form.text(kUserName), box(0, q - sp, width, 40),
                            centred);
    q += 60;
    drawBoxText(graphics, context.fonts, kRankingLink, box(0, q - sp, width, 40),
                {36, rgb(0xFED972), StringAlignment::Center, StringAlignment::Center});
}

void drawTabs(draw::Graphics& graphics, const screen::PageContext& context, int top, int tabHeight,
              bool sentSelected)
{
    const core::Form& form = context.form;
    const int width = context.layers.page.width();
    const float half = static_cast<float>(width / 2);
    const float y = static_cast<float>(top - context.scroll);
    const TabColours left = tabColours(!sentSelected);
    const TabColours right = tabColours(sentSelected);
    draw::fillRect(graphics, box(0, y, half, static_cast<float>(tabHeight)), left.background);
    // The right tab reaches the layer's last column (the white column between the tabs stays
    // as their divider).
    draw::fillRect(graphics,
                   box(half, y, static_cast<float>(width) - half + 1, static_cast<float>(tabHeight)),
                   right.background);

    const float column = static_cast<float>(width) / 2;
    const auto centred = [](qreal size, draw::Argb colour) {
        return BoxText{size, colour, StringAlignment::Center, StringAlignment::Center};
    };
    // The totals are amounts: they shrink to their tab rather than wrap.
    packet::drawBoxAmount(graphics, context.fonts, form.text(kReceivedTotal) + kCurrency,
                          box(0, y + 25, column, 40), centred(35, left.text));
    packet::drawBoxAmount(graphics, context.fonts, form.text(kSentTotal) + kCurrency,
                          box(column, y + 25, column, 40), centred(35, right.text));
    drawBoxText(graphics, context.fonts, kReceived + form.text(kReceivedCount) + kPiece,
                box(0, y + 80, column, 35), centred(28, left.text));
    drawBoxText(graphics, context.fonts, kSent + form.text(kSentCount) + kPiece,
                box(column, y + 80, column, 35), centred(28, right.text));

    const QImage triangle = context.pictures.picture(kTriangle);
    if (!triangle.isNull()) {
        const int x0 = sentSelected ? width / 2 : 0;
        const float x = static_cast<float>(x0) + static_cast<float>(width / 2) / 2 - triangle.width() / 2.0f;
        draw::drawImageAt(graphics, triangle,
                          box(x, y + static_cast<float>(tabHeight - triangle.height()), 0, 0), false);
    }
}

void drawRecord(draw::Graphics& graphics, const screen::PageContext& context,
                const BadgedPacketRecord& record, int q, bool sentTab)
{
    const float width = static_cast<float>(context.layers.page.width());
    const float y = static_cast<float>(q - context.scroll);
    const draw::Argb black = rgb(0x000000);
    const QString amount = record.amount + kCurrency;

    // A long name gives way to the amount on its right (with its badge after it) rather than
    // running under it.
    const QString badgePath = badgeFor(record.type);
    const QImage badge = badgePath.isEmpty() ? QImage() : context.pictures.picture(badgePath);
    const float badgeRoom = badge.isNull() ? 0 : static_cast<float>(badge.width() + kBadgeGap);
    const float amountWidth = packet::measureLineWidth(context.fonts, amount, kAmountSize);
    const int nameRoom = draw::truncatePixel(width - kMargin - amountWidth - kMargin - badgeRoom);
    const QString name = packet::fitLine(context.fonts, record.name, kNameSize, nameRoom);
    const float nameWidth = packet::measureLineWidth(context.fonts, name, kNameSize);
    // The rows' boxes place their lines; the glyphs' descenders reach past them, so they do not clip.
    constexpr int kPlaced = draw::kFormatNoWrap | draw::kFormatNoClip;
    drawBoxText(graphics, context.fonts, name, box(kMargin, y + 20, nameWidth + 2, 43),
                {kNameSize, black, StringAlignment::Near, StringAlignment::Center, kPlaced});
    if (!badge.isNull())
        draw::drawImageAt(graphics, badge, box(nameWidth + 40, y + 20, static_cast<float>(badge.width()), 43),
                          true);

    drawBoxText(graphics, context.fonts, record.date, box(kMargin, y + 63, width - kMargin, 30),
                {25, rgb(0xA6A6A6), StringAlignment::Near, StringAlignment::Near, draw::kFormatNoClip});
    drawBoxText(graphics, context.fonts, amount, box(0, y + 20, width - kMargin, 43),
                {kAmountSize, black, StringAlignment::Far, StringAlignment::Center});
    if (sentTab)
        drawBoxText(graphics, context.fonts, kAllClaimed, box(0, y + 63, width - kMargin, 43),
                    {29, rgb(0xB7B7B7), StringAlignment::Far, StringAlignment::Center});
    draw::drawLine(graphics, rgb(0xDEDFE0), kMargin, y + kRowHeight, width - kMargin, y + kRowHeight);
}

void drawBottomBar(draw::Graphics& graphics, const screen::PageContext& context)
{
    const float width = static_cast<float>(context.layers.page.width());
    const float height = static_cast<float>(context.layers.page.height());
    const float top = height - kBottomBar;
    draw::fillRect(graphics, box(0, top, width, kBottomBar), rgb(0xF8F9FA));
    draw::drawImageAt(graphics, context.pictures.picture(kPrompt), box(0, top, width, kBottomBar), true);
    draw::drawLine(graphics, rgb(0xDEDFE0), 0, top, width, top);
    draw::fillGradientRect(graphics, box(0, height - 138, width, 60), rgb(0xF9F9FB, 0), rgb(0xF9F9FB));
}

} // namespace

int renderBadgeRecordsPage(draw::Graphics& graphics, const screen::PageContext& context)
{
    const int width = context.layers.page.width();
    const int height = context.layers.page.height();
    const bool wide = width == 750;
    const int headerHeight = wide ? 345 : 316;
    const int tabHeight = wide ? 144 : 136;
    const bool sentTab = context.form.selectedIndex(kTabCombo) == 1;

    const screen::ComposeCaches composeCaches(context.caches);
    screen::RenderCaches& caches = composeCaches.get();

    draw::fillRect(graphics, box(0, 0, static_cast<float>(width), static_cast<float>(height)), rgb(0xFFFFFF));
    drawHeader(graphics, context, caches, headerHeight);
    drawTabs(graphics, context, headerHeight, tabHeight, sentTab);

    const std::vector<BadgedPacketRecord>& records = badgeRecordLists(context).records;
    int q = headerHeight + tabHeight;
    // The list scrolls under the fixed bottom bar: cut it there rather than paint rows the bar covers.
    graphics.setClip(box(0, 0, static_cast<float>(width), static_cast<float>(height - kBottomBar)));
    for (const BadgedPacketRecord& record : records) {
        // Rows wholly outside the layer cost nothing but their height.
        const int top = q - context.scroll;
        if (top + kRowHeight >= 0 && top <= height)
            drawRecord(graphics, context, record, q, sentTab);
        q += kRowHeight;
    }

    const float fw = static_cast<float>(width);
    const float fq = static_cast<float>(q);
    if (!records.empty()) {
        if (height - kGreyGap - q > 0)
            draw::fillRect(graphics, box(0, fq + 1, fw, static_cast<float>(height - kGreyGap - 1 - q)),
                           rgb(0xF9F9FB));
    } else {
        draw::fillRect(graphics, box(0, fq + 1, fw, static_cast<float>(height - q - 1)), rgb(0xF9F9FB));
        const QImage empty = context.pictures.picture(kEmptyPicture);
        draw::drawImageAt(graphics, empty, box(0, fq + 83, fw, static_cast<float>(empty.width())), true);
    }
    graphics.resetClip();
    drawBottomBar(graphics, context);
    return q + kBottomBar;
}

} // namespace kelvora::pages
