// The bill list page: entries shifted by the scroll position, then the header band on top.
#include "pages/payment/bill_list/bill_list_page.h"

#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/colour.h"
#include "draw/font.h"
#include "draw/text.h"
#include "pages/payment/alipay_detail_parts.h"
#include "pages/payment/bill_list/bill_list_lists.h"
#include "screen/render_caches.h"

#include <algorithm>

namespace kelvora::pages {

namespace {

using namespace bill_list;

const QString kFilterPicture = QStringLiteral("zfb\\15_账单子菜单.png");
const QString kEmptyMonth = QStringLiteral("本月暂无账单");

constexpr int kDayColumn = 105;    // the day and time, left of the avatar at 138
constexpr int kEmptyNoteTop = 200; // the empty month's note, below the band

const draw::Argb kWhite = draw::makeArgb(0xFFFFFF);
const draw::Argb kDayGrey = draw::makeArgb(0xA5A5A5);
const draw::Argb kDark = draw::makeArgb(0x333333);
const draw::Argb kNoteGrey = draw::makeArgb(0x666666);
const draw::Argb kSeparator = draw::makeArgb(0xE5E5E5);
const draw::Argb kBand = draw::makeArgb(0xF9F5F5); // #F5F5F9

struct EntryFonts {
    draw::Font day;
    draw::Font time;
    draw::Font amount;
    draw::Font note;
};

// The day ("今天", "周一", "12月15日") and the time are dates: they shrink to the column left
// of the avatar rather than lose digits. Words that pass it even at the smallest size are
// shortened with "..." there instead of running under the avatar.
void drawDayColumnText(draw::Graphics& graphics, const draw::RectF& box, const QString& text,
                       const draw::Font& font, const draw::StringFormat& format)
{
    const draw::Font smallest = draw::shrinkToFit(text, font, box.width);
    if (draw::measureText(text, smallest, format, {}).bounds.width <= box.width) {
        draw::drawAmountText(graphics, box, text, font, kDayGrey, format);
        return;
    }
    const auto lowered = static_cast<float>((font.emSize - smallest.emSize) * font.primaryFace()->ascentEm());
    draw::drawText(graphics, {box.x, box.y + lowered, box.width, box.height - lowered},
                   draw::fitTextToWidth(text, smallest, format, draw::truncatePixel(box.width)), smallest,
                   kDayGrey, format);
}

void drawEntry(draw::Graphics& graphics, const screen::PageContext& context, screen::RenderCaches& caches,
               const EntryFonts& fonts, const draw::StringFormat& format, const BillEntry& entry, int y)
{
    const int width = context.layers.page.width();
    drawDayColumnText(graphics, draw::makeRect(28, y + 35, kDayColumn, 35), entry.day, fonts.day, format);
    drawDayColumnText(graphics, draw::makeRect(28, y + 75, kDayColumn, 35), entry.time, fonts.time, format);

    // No avatar, no badge: the badge sits on the avatar's edge.
    const QImage avatar = caches.userPictures.picture(entry.picture);
    if (!avatar.isNull()) {
        draw::drawCircleImage(graphics, avatar, 138, y + 34, 72, 72);
        if (entry.level != kBillLevelNone)
            draw::drawImageRect(graphics, context.pictures.picture(alipay_detail::badgePiece(entry.level)),
                                draw::makeRect(182, y + 78, 28, 28));
    }

    // The amount shrinks to its box; the note is shortened with "..." to it.
    draw::drawAmountText(graphics, draw::makeRect(243, y + 28, width - 350, 35), entry.amount, fonts.amount,
                         kDark, format);
    draw::drawText(graphics, draw::makeRect(243, y + 80, width - 350, 30),
                   draw::fitTextToWidth(entry.note, fonts.note, format, width - 350), fonts.note, kNoteGrey,
                   format);
    draw::drawLine(graphics, kSeparator, 30, static_cast<float>(y + kEntryHeight), static_cast<float>(width),
                   static_cast<float>(y + kEntryHeight));
}

// The band stays put over the scrolling entries: filled across the whole width and every row
// between its two lines, so no entry shows through beside the filter picture.
void drawBand(draw::Graphics& graphics, const screen::PageContext& context, const draw::Font& font)
{
    const int width = context.layers.page.width();
    const QImage filter = context.pictures.picture(kFilterPicture);
    const int pictureHeight = filter.isNull() ? kBandHeight - 1 : filter.height();

    // Filled without anti-aliasing: its first and last rows and columns are whole pixels of
    // the band, not half-covered ones the entries show through.
    graphics.setSmoothingMode(draw::SmoothingMode::None);
    draw::fillRect(graphics, draw::makeRect(0, 1, width + 1, pictureHeight + 1), kBand);
    graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);
    draw::drawImageAt(graphics, filter, draw::makeRect(width - filter.width() - 10, 1, 0, 0), false);
    draw::drawLine(graphics, kSeparator, 0, 0, static_cast<float>(width), 0);
    draw::drawLine(graphics, kSeparator, 0, static_cast<float>(pictureHeight + 1), static_cast<float>(width),
                   static_cast<float>(pictureHeight + 1));

    draw::StringFormat format;
    format.flags = draw::kFormatNoWrap;
    format.lineAlignment = draw::StringAlignment::Center;
    draw::drawText(graphics, draw::makeRect(28, 0, width, kBandHeight), QStringLiteral("本月"), font, kDark,
                   format);
}

} // namespace

int renderBillListPage(draw::Graphics& graphics, const screen::PageContext& context)
{
    const int width = context.layers.page.width();
    const int height = context.layers.page.height();
    const std::vector<BillEntry>& entries = billLists(context).entries;

    const screen::ComposeCaches composeCaches(context.caches);
    screen::RenderCaches& caches = composeCaches.get();

    draw::fillRect(graphics, draw::makeRect(0, 0, width, height), kWhite);
    graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);

    // Each text is one line: a long one is cut at its box's right edge rather than wrapped
    // into a second line the box would cut through. The boxes are lower than the lines, so
    // they do not clip: descenders ("g", ",") stay whole, and the lines do not reach each other.
    draw::StringFormat format;
    format.flags = draw::kFormatNoWrap | draw::kFormatNoClip;
    format.lineAlignment = draw::StringAlignment::Center;
    const EntryFonts fonts{
        .day = draw::makeFont(context.fonts, 1, 33),
        .time = draw::makeFont(context.fonts, 1, 24),
        .amount = draw::makeFont(context.fonts, 1, 38, draw::FontStyle::Bold),
        .note = draw::makeFont(context.fonts, 1, 30),
    };

    // Only the entries that reach into the visible rows are drawn: a long bill costs what
    // one screen of it costs.
    graphics.translate(0, -context.scroll);
    const int count = static_cast<int>(entries.size());
    const int first = std::max(0, (context.scroll - kBandHeight) / kEntryHeight - 1);
    for (int index = first; index < count; ++index) {
        const int y = entryTop(index);
        if (y > context.scroll + height)
            break;
        drawEntry(graphics, context, caches, fonts, format, entries[static_cast<std::size_t>(index)], y);
    }

    if (entries.empty()) {
        // An empty month says so under the band, as the app does, rather than showing a blank page.
        draw::StringFormat centred = format;
        centred.alignment = draw::StringAlignment::Center;
        draw::drawText(graphics, draw::makeRect(0, kBandHeight + kEmptyNoteTop, width, 60), kEmptyMonth,
                       fonts.note, kDayGrey, centred);
    }

    graphics.resetTransform();
    drawBand(graphics, context, fonts.day);
    return contentHeight(count);
}

} // namespace kelvora::pages
