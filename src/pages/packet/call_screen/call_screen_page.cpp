// The incoming-call screen.
#include "pages/packet/call_screen/call_screen_page.h"

#include "draw/canvas_bitmaps.h"
#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/font.h"
#include "draw/text.h"
#include "draw/text_layout.h"
#include "pages/packet/box_text.h"
#include "pages/packet/call_screen/call_labels.h"
#include "pages/packet/call_screen/call_layout.h"
#include "pages/packet/call_screen/call_screen_controls.h"
#include "screen/render_caches.h"

#include <QTextStream>
#include <algorithm>

namespace kelvora::pages {

using namespace call_screen;
using draw::RectF;
using packet::BoxText;
using packet::drawBoxText;
using packet::rgb;
using packet::StringAlignment;

namespace {

// The frosted bar's copy of the wallpaper reaches this far past the bar, so its blur has
// wallpaper on every side.
constexpr float kFrostMargin = 50;
constexpr float kFrostShrink = 0.02f;
constexpr int kLabelSize = 30;
// The slide text is cut out of the bar in the page's own text family.
constexpr int kTextSlot = 1;

const QString kKnobGlyph = QStringLiteral("22\\Answer_Copy.png");
const QString kDeclineGlyph = QStringLiteral("22\\Decline.png");
const QString kAnswerGlyph = QStringLiteral("22\\Answer.png");
const QString kRemindGlyph = QStringLiteral("22\\Remind.png");
const QString kMessageGlyph = QStringLiteral("22\\message.png");

// White, centred on one line: a label wider than its button ("Remind Me") spills evenly past
// the button's sides rather than wrapping out of its box.
BoxText centred(qreal size)
{
    return {size,
            rgb(0xFFFFFF),
            StringAlignment::Center,
            StringAlignment::Center,
            draw::kFormatNoWrap | draw::kFormatNoClip,
            draw::StringTrimming::None};
}

draw::Argb overlayColour(const core::Form& form)
{
    return rgb(0x000000, form.checked(kBlurredWallpaper) ? 180 : 15);
}

// The wallpaper under the bar shrunk to a few pixels and stretched back, lightened: the bar's
// frosted glass.
QImage frostedGlass(const QImage& wallpaper, const RectF& bar)
{
    const QImage area =
        draw::cloneImageArea(wallpaper, {bar.x, bar.y, bar.width + kFrostMargin, bar.height + kFrostMargin});
    const QImage small = draw::scaleImage(area, kFrostShrink);
    QImage frosted =
        draw::createCanvasBitmap(draw::truncatePixel(bar.width), draw::truncatePixel(bar.height));
    if (frosted.isNull())
        return frosted;
    {
        draw::Graphics graphics(frosted);
        graphics.setCompositingQuality(draw::CompositingQuality::GammaCorrected);
        graphics.setInterpolationMode(draw::InterpolationMode::HighQualityBilinear);
        graphics.setPixelOffsetMode(draw::PixelOffsetMode::None);
        draw::drawImageRect(graphics, small, {0, 0, bar.width + kFrostMargin, bar.height + kFrostMargin});
        graphics.fillRect(QRectF(0, 0, frosted.width(), frosted.height()),
                          QBrush(draw::toQColor(rgb(0xFFFFFF, 50))));
    }
    return frosted;
}

// The frosted glass as a brush placed on the bar. Making it scales a wallpaper-wide picture,
// so it is made once per wallpaper and bar and kept in the workspace's caches.
QBrush frostedBrush(const screen::PageContext& context, const QImage& wallpaper, const RectF& bar)
{
    const screen::ComposeCaches caches(context.caches);
    QHash<QString, QImage>& derived = caches.get().derived;
    const QString key = QStringLiteral("call frost %1 %2 %3 %4 %5")
                            .arg(wallpaper.cacheKey())
                            .arg(bar.x)
                            .arg(bar.y)
                            .arg(bar.width)
                            .arg(bar.height);
    auto found = derived.constFind(key);
    if (found == derived.constEnd()) {
        if (derived.size() > 8) // a new wallpaper or device: the old glass is not drawn again
            derived.clear();
        found = derived.insert(key, frostedGlass(wallpaper, bar));
    }
    if (found->isNull())
        return QBrush(Qt::NoBrush);
    QBrush brush(*found);
    brush.setTransform(QTransform::fromTranslate(bar.x, bar.y));
    return brush;
}

// The slide text's outlines centred in `box` on one line, clear of the knob and of the bar's
// end by a margin: at 40 px or, when it is wider than that room (the 640-px screens leave
// 270 px), as much smaller as it needs down to the shrink floor; a text still too wide is
// shortened with "...".
QPainterPath slideTextOutline(const screen::PageContext& context, const QString& text, const RectF& box)
{
    constexpr qreal kSlideSize = 40;
    constexpr float kMargin = 16;
    const RectF room{box.x + kMargin, box.y, box.width - 2 * kMargin, box.height};
    draw::StringFormat format;
    format.flags = draw::kFormatNoWrap;
    format.alignment = StringAlignment::Center;
    format.lineAlignment = StringAlignment::Center;
    const float width = packet::measureLineWidth(context.fonts, text, kSlideSize);
    const qreal size = width > room.width
                           ? std::max(kSlideSize * draw::kShrinkFloor, kSlideSize * room.width / width)
                           : kSlideSize;
    const draw::Font font = draw::makeFont(context.fonts, kTextSlot, size);
    const QString shown = draw::fitTextToWidth(text, font, format, static_cast<int>(room.width));
    return draw::TextLayout(shown, font, format, room).outline();
}

void drawLockScreen(draw::Graphics& graphics, const screen::PageContext& context, const CallLayout& layout)
{
    const core::Form& form = context.form;
    const float width = static_cast<float>(context.layers.page.width());
    const float height = static_cast<float>(context.layers.page.height());
    const QPainterPath bar = draw::createRoundRectPath(layout.bar, kCallBarHeight);
    const QPainterPath glyphs = slideTextOutline(context, form.text(kSlideText), layout.textBox);

    // The screen darkened around the bar, and the glyphs inside it.
    QPainterPath shade;
    shade.setFillRule(Qt::OddEvenFill);
    // A pixel past the layer on every side: the overlay covers the last row and column too.
    shade.addRect(QRectF(-1, -1, width + 2, height + 2));
    shade.addPath(bar);
    shade.addPath(glyphs);
    graphics.fillPath(shade, draw::createSolidBrush(overlayColour(form)));

    // The bar with the glyphs left as holes.
    QPainterPath glass = bar;
    glass.setFillRule(Qt::OddEvenFill);
    glass.addPath(glyphs);
    if (form.checked(kBlurredWallpaper))
        graphics.fillPath(glass, draw::createSolidBrush(rgb(0xF5F5F5, 50)));
    else if (context.backdrop)
        graphics.fillPathAsPicture(glass, frostedBrush(context, context.backdrop->page, layout.bar));

    QPainterPath knob;
    knob.addEllipse(layout.knob.toQt());
    graphics.fillPath(knob, draw::createSolidBrush(rgb(0xFFFFFF)));
    draw::drawImageAt(graphics, context.pictures.picture(kKnobGlyph), layout.knob, true);
}

// Whether every pixel of `picture` is opaque: drawn over the whole layer, it leaves nothing of
// what was there before.
bool wholeOpaque(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return true;
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return false;
    }
    return true;
}

// Everything the locked background is drawn from, as one key: the layer and the graphics'
// state it is drawn in, the wallpaper, the bar, the knob and the slide text with its font.
QString lockedBackgroundKey(const draw::Graphics& graphics, const screen::PageContext& context,
                            const CallLayout& layout)
{
    const QImage& target = graphics.image();
    const QTransform& world = graphics.transform();
    const resources::FontFamily* family = draw::makeFont(context.fonts, kTextSlot, 40).family;
    QString key;
    QTextStream out(&key);
    out << "call locked " << target.width() << 'x' << target.height() << '@' << target.devicePixelRatio()
        << ' ' << static_cast<int>(target.format()) << ' ' << world.m11() << ' ' << world.m12() << ' '
        << world.m21() << ' ' << world.m22() << ' ' << world.dx() << ' ' << world.dy() << ' '
        << static_cast<int>(graphics.smoothingMode()) << static_cast<int>(graphics.interpolationMode())
        << static_cast<int>(graphics.pixelOffsetMode()) << static_cast<int>(graphics.compositingQuality())
        << static_cast<int>(graphics.textRenderingHint()) << ' ' << context.layers.page.width() << 'x'
        << context.layers.page.height() << ' ' << context.backdrop->page.cacheKey() << ' '
        << context.pictures.picture(kKnobGlyph).cacheKey() << ' '
        << (family && family->regular ? family->regular->serial() : 0) << ' '
        << context.form.checked(kBlurredWallpaper) << ' ' << layout.bar.x << ',' << layout.bar.y << ','
        << layout.bar.width << ',' << layout.bar.height << ' ' << layout.textBox.x << ',' << layout.textBox.y
        << ',' << layout.textBox.width << ',' << layout.textBox.height << ' ' << layout.knob.x << ','
        << layout.knob.y << ',' << layout.knob.width << ',' << layout.knob.height << ' '
        << context.form.text(kSlideText);
    return key;
}

// The wallpaper with the locked screen over it (the shade, the frosted bar with the slide text
// cut out, the knob) is the same picture on every compose until one of its inputs changes, and
// filling its outlines is most of the page's cost: the finished layer is kept in the caches
// and copied back. Only a wallpaper that covers the layer with opaque pixels is kept, so the
// copy is the same whatever the layer held before.
void drawLockedBackground(draw::Graphics& graphics, const screen::PageContext& context,
                          const CallLayout& layout)
{
    const screen::ComposeCaches caches(context.caches);
    QHash<QString, QImage>& derived = caches.get().derived;
    const bool keepable = graphics.image().format() == QImage::Format_ARGB32_Premultiplied &&
                          !graphics.hasClip() && context.backdrop && !context.backdrop->page.isNull();
    const QString key = keepable ? lockedBackgroundKey(graphics, context, layout) : QString();
    if (keepable) {
        const auto found = derived.constFind(key);
        if (found != derived.constEnd()) {
            {
                draw::Graphics::SaveGuard guard(graphics);
                graphics.resetTransform();
                graphics.setInterpolationMode(draw::InterpolationMode::NearestNeighbor);
                graphics.setPixelOffsetMode(draw::PixelOffsetMode::None);
                graphics.drawImage(QRectF(QPointF(0, 0), found->deviceIndependentSize()), *found);
            }
            graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);
            return;
        }
    }
    draw::drawImageAt(graphics, context.backdrop->page, {0, 0, 0, 0}, false);
    graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);
    drawLockScreen(graphics, context, layout);
    const QSizeF covered = context.backdrop->page.deviceIndependentSize();
    if (keepable && covered.width() >= graphics.image().deviceIndependentSize().width() &&
        covered.height() >= graphics.image().deviceIndependentSize().height() &&
        graphics.transform().isIdentity() && wholeOpaque(context.backdrop->page)) {
        if (derived.size() > 8) // a new wallpaper or device: the old pictures are not drawn again
            derived.clear();
        derived.insert(key, graphics.image().copy());
    }
}

// A round button of `colour` with its glyph and, below it, its label.
void drawCircleButton(draw::Graphics& graphics, const screen::PageContext& context, int x, int y,
                      std::uint32_t colour, const QString& glyph, const QString& label)
{
    const RectF circle = draw::makeRect(x, y, kCallButtonSide, kCallButtonSide);
    QPainterPath path;
    path.addEllipse(circle.toQt());
    graphics.fillPath(path, draw::createSolidBrush(rgb(colour)));
    draw::drawImageAt(graphics, context.pictures.picture(glyph), circle, true);
    drawBoxText(graphics, context.fonts, label, draw::makeRect(x, y + 153, kCallButtonSide, 35),
                centred(kLabelSize));
}

// A small button above the row: its label, and its glyph above the label.
void drawSmallButton(draw::Graphics& graphics, const screen::PageContext& context, int x, int buttonTop,
                     const QString& glyph, const QString& label)
{
    drawBoxText(graphics, context.fonts, label, draw::makeRect(x, buttonTop - 105, kCallButtonSide, 35),
                centred(kLabelSize));
    const QImage picture = context.pictures.picture(glyph);
    const float middle = static_cast<float>(buttonTop - 120 - picture.height());
    draw::drawImageAt(graphics, picture, {static_cast<float>(x), middle, kCallButtonSide, 0}, true);
}

} // namespace

int renderCallScreenPage(draw::Graphics& graphics, const screen::PageContext& context)
{
    const core::Form& form = context.form;
    const QSize page = context.layers.page;
    const CallLayout layout = callLayout(page, context.device);
    const CallLabels& labels = callLabels(form.selectedIndex(kLanguage));
    const bool locked = form.checked(kLockMode);
    const bool unlocked = form.checked(kUnlockedMode);

    if (locked && context.backdrop) {
        drawLockedBackground(graphics, context, layout);
    } else {
        if (context.backdrop)
            draw::drawImageAt(graphics, context.backdrop->page, {0, 0, 0, 0}, false);
        graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);
        if (locked)
            drawLockScreen(graphics, context, layout);
    }
    if (unlocked)
        draw::fillRect(graphics,
                       {-1, -1, static_cast<float>(page.width() + 2), static_cast<float>(page.height() + 2)},
                       overlayColour(form));

    if (unlocked) {
        drawCircleButton(graphics, context, layout.leftColumn, layout.buttonTop, 0xFF3B30, kDeclineGlyph,
                         labels.decline);
        drawCircleButton(graphics, context, layout.rightColumn, layout.buttonTop, 0x4CD964, kAnswerGlyph,
                         labels.answer);
    }
    drawSmallButton(graphics, context, layout.leftColumn, layout.buttonTop, kRemindGlyph, labels.remind);
    drawSmallButton(graphics, context, layout.rightColumn, layout.buttonTop, kMessageGlyph, labels.message);

    const float width = static_cast<float>(page.width());
    // The caller's name and the second line: one centred line each between the screen's
    // margins, shortened with "..." as the phone does, never wrapped.
    packet::drawCentredLine(graphics, context.fonts, form.text(kCallerName), {0, 38, width, 85}, centred(74));
    packet::drawCentredLine(graphics, context.fonts, form.text(kSecondLine), {0, 160, width, 85},
                            centred(33));
    return 0;
}

} // namespace kelvora::pages
