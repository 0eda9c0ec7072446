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

#include <QPainter>
#include <QtMath>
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

// The status bar's height the stored title bar pictures were made for.
constexpr int kPictureStatusBar = 40;

// `picture` made `width` wide: its outer quarters stay at the edges, its middle half (where a
// stored bar has its title) stays centred, and the two gaps repeat the columns beside them,
// which are the bar's plain background.
QImage widened(const QImage& picture, int width)
{
    if (picture.isNull() || picture.width() >= width)
        return picture;
    QImage wide = draw::createCanvasBitmap(width, picture.height());
    if (wide.isNull())
        return picture;
    const int h = picture.height();
    const int side = picture.width() / 4;
    const int middle = picture.width() - 2 * side;
    const int middleLeft = (width - middle) / 2;
    QPainter painter(&wide);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(side, 0, middleLeft - side, h), picture, QRect(side - 1, 0, 1, h));
    painter.drawImage(QRect(middleLeft + middle, 0, width - side - middleLeft - middle, h), picture,
                      QRect(side + middle, 0, 1, h));
    painter.drawImage(QPoint(0, 0), picture, QRect(0, 0, side, h));
    painter.drawImage(QPoint(middleLeft, 0), picture, QRect(side, 0, middle, h));
    painter.drawImage(QPoint(width - side, 0), picture, QRect(side + middle, 0, side, h));
    return wide;
}

// `bar` with its status-bar band, `statusBand` pixels high, stretched `growth` pixels taller,
// for a taller status bar: what was drawn under the band moves down by `growth`.
QImage grownStatusBand(const QImage& bar, int growth, int statusBand)
{
    if (bar.isNull() || growth <= 0)
        return bar;
    QImage grown = draw::createCanvasBitmap(bar.width(), bar.height() + growth);
    if (grown.isNull())
        return bar;
    const int band = std::min(statusBand, bar.height());
    QPainter painter(&grown);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(0, 0, bar.width(), band + growth), bar, QRect(0, 0, bar.width(), band));
    painter.drawImage(QPoint(0, band + growth), bar, QRect(0, band, bar.width(), bar.height() - band));
    return grown;
}

// `picture` (design pixels) as pixels of a bar made at `scale`: a stored piece's finer variant
// when the archive has one, else the picture scaled up smoothly. At scale 1 the picture itself.
QImage atScale(const QImage& picture, qreal scale, const resources::PictureCache& pictures)
{
    if (picture.isNull() || scale == 1.0)
        return picture;
    QImage finer = pictures.finer(picture);
    if (!finer.isNull())
        return finer;
    const QSize size(qCeil(picture.width() * scale), qCeil(picture.height() * scale));
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QString titleBarPicturePath(int pictureNumber, DeviceModel device)
{
    // The cut-out models take the 750-wide pictures, widened to their screens.
    const int n = device == DeviceModel::IPhone4 || device == DeviceModel::IPhone5 ? 1 : 2;
    return QStringLiteral("Header\\%1_%2.PNG").arg(pictureNumber).arg(n);
}

QImage buildTitleBar(const PageContext& context)
{
    if (!context.module)
        return {};
    const TitleBar& spec = context.module->titleBar;
    // The drawers lay the bar out as it was under a 40-px status bar; a taller status bar
    // stretches the band above it afterwards. A backdrop is cut for the whole bars layer
    // and the status bar's height is already in it.
    const bool backdrop = spec.base == TitleBarBase::Backdrop;
    const int growth = backdrop ? 0 : statusBarGrowth(context.device);
    // On a model drawn at a scale the bar is made at the output resolution, so its texts are
    // drawn there; the widening and growing below work on its pixels.
    const qreal scale = deviceScale(context.device);
    const auto pixels = [scale](int design) { return qRound(design * scale); };
    QImage bar = atScale(basePicture(context, spec), scale, context.pictures);
    if (bar.isNull())
        return bar;
    if (!backdrop)
        bar = widened(bar, pixels(context.layers.bars.width()));
    if (growth > 0 && spec.base == TitleBarBase::Blank)
        bar = bar.copy(0, 0, bar.width(), bar.height() - pixels(growth));
    bar.setDevicePixelRatio(scale);
    {
        draw::Graphics graphics(bar);
        graphics.setFinerPictures(&context.pictures);
        graphics.setTextRenderingHint(draw::TextRenderingHint::AntiAlias);
        draw::StringFormat format;
        format.alignment = draw::StringAlignment::Center;
        title_bar::Canvas canvas{graphics, context, format, context.layers.bars.width(),
                                 context.layers.bars.height() - growth};
        if (spec.draw)
            spec.draw(canvas);
    }
    bar.setDevicePixelRatio(1.0);
    bar = grownStatusBand(bar, pixels(growth), pixels(kPictureStatusBar));
    if (spec.shrink > 0)
        bar = draw::scaleImage(bar, spec.shrink);
    bar.setDevicePixelRatio(scale);
    return bar;
}

void stretchTitleBar(draw::Graphics& graphics, const PageContext& context, const QImage& title,
                     float overflow, int shade)
{
    const float width = static_cast<float>(context.layers.bars.width());
    const float height = static_cast<float>(context.layers.bars.height());
    draw::drawImageRect(graphics, title, {0, 0, width + overflow, height + overflow});
    draw::fillWholeRect(graphics, {0, 0, width, height}, draw::makeArgb(0x000000, shade));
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
