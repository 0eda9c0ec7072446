// Title bar: the base picture by page type, the group that draws on it, and its texts.
#include "screen/title_bar.h"

#include "draw/canvas_bitmaps.h"
#include "draw/colour.h"
#include "draw/emoji_markup.h"
#include "draw/text.h"
#include "screen/title_bar_groups.h"

#include <algorithm>

namespace kelvora::screen {

namespace {

QImage basePicture(const PageContext& context, int page, const QImage& wallpaperTop)
{
    const QSize bars = context.layers.bars;
    if (page == 22)
        return wallpaperTop.copy();
    if (titleBarOnBlankPicture(page))
        return draw::createCanvasBitmap(bars.width(), bars.height() + 10);
    return context.pictures.picture(titleBarPicturePath(page, context.device));
}

void drawGroup(title_bar::Canvas& canvas, int page)
{
    switch (page) {
    case 1:
        title_bar::drawWeChatChat(canvas);
        break;
    case 16:
        title_bar::drawQqChat(canvas);
        break;
    case 19:
    case 20:
        title_bar::drawQqRedPacketYear(canvas);
        break;
    case 3:
    case 4:
    case 15:
    case 17:
    case 18:
        title_bar::drawLightBar(canvas, page);
        break;
    case 9:
    case 23:
    case 26:
        title_bar::drawWalletBar(canvas, page);
        break;
    case 24:
    case 25:
        title_bar::drawRedPacketBar(canvas, page);
        break;
    case 27:
        title_bar::drawWeChatTop(canvas);
        break;
    case 28:
        title_bar::drawWhiteTop(canvas);
        break;
    default: // the stored picture (or the wallpaper piece) is the whole bar
        break;
    }
}

} // namespace

int titleBarPageType(int pageType)
{
    return pageType == 21 ? 16 : pageType;
}

bool titleBarOnBlankPicture(int pageType)
{
    switch (pageType) {
    case 3:
    case 4:
    case 15:
    case 17:
    case 18:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
        return true;
    default:
        return false;
    }
}

QString titleBarPicturePath(int pageType, DeviceModel device)
{
    const int n = device == DeviceModel::IPhone6 ? 2 : 1;
    return QStringLiteral("Header\\%1_%2.PNG").arg(titleBarPageType(pageType)).arg(n);
}

QImage buildTitleBar(const PageContext& context, const QImage& wallpaperTop)
{
    const int page = titleBarPageType(context.pageType);
    QImage bar = basePicture(context, page, wallpaperTop);
    if (bar.isNull())
        return bar;
    {
        draw::Graphics graphics(bar);
        graphics.setTextRenderingHint(draw::TextRenderingHint::AntiAlias);
        draw::StringFormat format;
        format.alignment = draw::StringAlignment::Center;
        title_bar::Canvas canvas{graphics, context, format, context.layers.bars.width(),
                                 context.layers.bars.height()};
        drawGroup(canvas, page);
    }
    if (context.pageType == 21)
        return draw::scaleImage(bar, kRedPacketViewBarScale);
    return bar;
}

QString weChatUnreadTitle(const core::Form& form)
{
    const QString title = QStringLiteral("微信");
    const int count = form.number(QStringLiteral("编辑框11"));
    if (count <= 0)
        return title;
    if (count == 999)
        return title + QStringLiteral("(999+)");
    return title + QLatin1Char('(') + form.text(QStringLiteral("编辑框11")) + QLatin1Char(')');
}

QString qqUnreadCount(const core::Form& form)
{
    const int count = form.number(QStringLiteral("编辑框71"));
    if (count == 0)
        return {};
    return QLatin1Char('(') + (count >= 99 ? QStringLiteral("99+") : form.text(QStringLiteral("编辑框71"))) +
           QLatin1Char(')');
}

QString alipayFriendsTitle(const core::Form& form)
{
    const QString friends = QStringLiteral("朋友");
    if (form.number(QStringLiteral("编辑框9")) > 0)
        return friends + QLatin1Char('(') + form.text(QStringLiteral("编辑框9")) + QLatin1Char(')');
    return friends;
}

QString redPacketPagesYear(const core::Form& form)
{
    return form.text(QStringLiteral("编辑框98")) + QStringLiteral("年");
}

QString redPacketRecordsYear(const core::Form& form)
{
    return QString::number(form.number(QStringLiteral("编辑框138"))) + QStringLiteral("年");
}

namespace title_bar {

void Canvas::drawRichTitle(const QString& text, const draw::Font& font, int y, bool singleLine, int room)
{
    static const draw::EmojiSets kNoPictures;
    const draw::EmojiSets& sets = context.emoji ? *context.emoji : kNoPictures;
    const draw::RectF measured =
        draw::measureText(draw::stripEmojiTags(text, context.pageType), font, format, draw::RectF{}).bounds;
    const draw::Argb white = draw::makeArgb(0xFFFFFF);
    if (room <= 0 || measured.width <= static_cast<float>(room)) {
        const draw::RectF box =
            draw::makeRect(draw::truncatePixel(width / 2.0f - measured.width / 2), y,
                           draw::truncatePixel(measured.width + 2), draw::truncatePixel(measured.height));
        draw::drawRichText(graphics, text, font, format, white, box,
                           singleLine ? draw::RichTextMode::SingleLine : draw::RichTextMode::MultiLine, sets,
                           context.pageType);
        return;
    }
    // Too long for the room between the bar's side elements: one line shortened with "..."
    // to the room, still centred across the bar.
    draw::StringFormat centred = format;
    centred.alignment = draw::StringAlignment::Center;
    const draw::RectF box = draw::makeRect((width - room) / 2, y, room, draw::truncatePixel(measured.height));
    draw::drawRichText(graphics, text, font, centred, white, box, draw::RichTextMode::SingleLine, sets,
                       context.pageType);
}

int titleRoom(int barWidth, float leftEnd, float rightStart)
{
    // The title stays centred on the bar, so it may take twice the nearer side's distance.
    constexpr float kGap = 10;
    const float half = std::min(barWidth / 2.0f - leftEnd, rightStart - barWidth / 2.0f) - kGap;
    return std::max(0, 2 * draw::truncatePixel(half));
}

} // namespace title_bar
} // namespace kelvora::screen
