// Title bar: the base picture the page module names, its drawer, and how it is placed.
#include "screen/title_bar.h"

#include "draw/canvas_bitmaps.h"
#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/colour.h"
#include "draw/emoji_markup.h"
#include "draw/text.h"
#include "screen/page_module.h"
#include "screen/title_bar_canvas.h"

#include <algorithm>

namespace kelvora::screen {

namespace {

QImage basePicture(const PageContext& context, const TitleBar& bar)
{
    const QSize layer = context.layers.bars;
    switch (bar.base) {
    case TitleBarBase::Backdrop:
        return context.backdrop ? context.backdrop->bars.copy() : QImage();
    case TitleBarBase::Blank:
        return draw::createCanvasBitmap(layer.width(), layer.height() + 10);
    case TitleBarBase::Stored:
        break;
    }
    return context.pictures.picture(titleBarPicturePath(bar.pictureNumber, context.device));
}

} // namespace

QString titleBarPicturePath(int pictureNumber, DeviceModel device)
{
    const int n = device == DeviceModel::IPhone6 ? 2 : 1;
    return QStringLiteral("Header\\%1_%2.PNG").arg(pictureNumber).arg(n);
}

QImage buildTitleBar(const PageContext& context)
{
    if (!context.module)
        return {};
    const TitleBar& spec = context.module->titleBar;
    QImage bar = basePicture(context, spec);
    if (bar.isNull())
        return bar;
    {
        draw::Graphics graphics(bar);
        graphics.setTextRenderingHint(draw::TextRenderingHint::AntiAlias);
        draw::StringFormat format;
        format.alignment = draw::StringAlignment::Center;
        title_bar::Canvas canvas{graphics, context, format, context.layers.bars.width(),
                                 context.layers.bars.height()};
        if (spec.draw)
            spec.draw(canvas);
    }
    if (spec.shrink > 0)
        return draw::scaleImage(bar, spec.shrink);
    return bar;
}

void stretchTitleBar(draw::Graphics& graphics, const PageContext& context, const QImage& title,
                     float overflow, int shade)
{
    const float width = static_cast<float>(context.layers.bars.width());
    const float height = static_cast<float>(context.layers.bars.height());
    draw::drawImageRect(graphics, title, {0, 0, width + overflow, height + overflow});
    draw::fillRect(graphics, {0, 0, width, height}, draw::makeArgb(0x000000, shade));
}

namespace title_bar {

void Canvas::drawText(const QString& text, const draw::Font& font, draw::Argb colour, const draw::RectF& at)
{
    draw::drawText(graphics, at, text, font, colour, format);
}

void Canvas::drawPicture(const QImage& picture, float x, float y)
{
    draw::drawImageAt(graphics, picture, draw::RectF{x, y, 0, 0}, false);
}

void Canvas::drawRichTitle(const QString& text, const draw::Font& font, int y, bool singleLine, int room)
{
    static const draw::EmojiSets kNoPictures;
    const draw::EmojiSets& sets = context.emoji ? *context.emoji : kNoPictures;
    const draw::EmojiSet emojiSet = context.module ? context.module->emojiSet : draw::EmojiSet::Weixin;
    const draw::RectF measured =
        draw::measureText(draw::stripEmojiTags(text, emojiSet), font, format, draw::RectF{}).bounds;
    const draw::Argb white = draw::makeArgb(0xFFFFFF);
    if (room <= 0 || measured.width <= static_cast<float>(room)) {
        const draw::RectF box =
            draw::makeRect(draw::truncatePixel(width / 2.0f - measured.width / 2), y,
                           draw::truncatePixel(measured.width + 2), draw::truncatePixel(measured.height));
        draw::drawRichText(graphics, text, font, format, white, box,
                           singleLine ? draw::RichTextMode::SingleLine : draw::RichTextMode::MultiLine, sets,
                           emojiSet);
        return;
    }
    // Too long for the room between the bar's side elements: one line shortened with "..."
    // to the room, still centred across the bar.
    draw::StringFormat centred = format;
    centred.alignment = draw::StringAlignment::Center;
    const draw::RectF box = draw::makeRect((width - room) / 2, y, room, draw::truncatePixel(measured.height));
    draw::drawRichText(graphics, text, font, centred, white, box, draw::RichTextMode::SingleLine, sets,
                       emojiSet);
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
