// Status bar: picture names, battery rules, the style choice and the pieces both styles share.
#include "screen/status_bar.h"

#include "draw/canvas_bitmaps.h"
#include "draw/canvas_pictures.h"
#include "draw/colour.h"
#include "draw/nine_slice.h"
#include "draw/text.h"
#include "screen/status_bar_parts.h"

namespace kelvora::screen {

// Cut-out models always get the modern bar, whatever the style. Otherwise style 1 draws iOS 11 and
// style 0 draws iOS 10, and any other style value draws no status bar.
void drawStatusBar(draw::Graphics& graphics, const PageContext& context, StatusBarVariant variant)
{
    if (hasCameraCutOut(context.device))
        drawStatusBarModern(graphics, context, variant);
    else if (context.statusBar.style == 1)
        drawStatusBarIos11(graphics, context, variant);
    else if (context.statusBar.style == 0)
        drawStatusBarIos10(graphics, context, variant);
}

QString statusBarVariantName(StatusBarVariant variant)
{
    return variant == StatusBarVariant::Black ? QStringLiteral("black") : QStringLiteral("white");
}

QString ios10Picture(StatusBarVariant variant, const QString& file)
{
    // Archive paths use backslashes; for example Black with "tongbu.png" gives
    // "Header\Ios\black\tongbu.png".
    return QStringLiteral("Header\\Ios\\%1\\%2").arg(statusBarVariantName(variant), file);
}

QString ios11Picture(StatusBarVariant variant, const QString& file)
{
    return QStringLiteral("Header\\ios11\\%1\\%2").arg(statusBarVariantName(variant), file);
}

QString batteryFillFile(int batteryLevel, int chargeMode)
{
    // Charge mode is tested first, so low power wins at any level. Examples: level 80 with mode 1
    // gives rwl_dl_2.png, and level 10 with mode 1 gives rwl_dl_3.png.
    if (chargeMode == 2 || chargeMode == 3)
        return QStringLiteral("rwl_dl_4.png");
    if (batteryLevel > 15)
        return chargeMode == 1 ? QStringLiteral("rwl_dl_2.png") : QStringLiteral("rwl_dl_1.png");
    return QStringLiteral("rwl_dl_3.png");
}

int batteryFillWidth(int batteryLevel)
{
    // The multiply comes before the divide, so small levels do not round to 0: 50 gives 2050/100 =
    // 20, and 15 gives 615/100 = 6.
    return batteryLevel * 41 / 100;
}

namespace status_bar {

draw::Argb textColour(StatusBarVariant variant)
{
    return draw::makeArgb(variant == StatusBarVariant::Black ? 0x000000 : 0xFFFFFF);
}

void drawClock(draw::Graphics& graphics, const PageContext& context, draw::Argb colour)
{
    const draw::Font font = draw::makeFont(context.fonts, 4, 25, draw::FontStyle::Bold);
    draw::StringFormat format;
    format.flags = draw::kFormatNoWrap;
    format.alignment = draw::StringAlignment::Center;
    // A zero-height row spanning the bars layer, with centred alignment and no wrap, centres the
    // clock across the whole bar at y 7.
    const draw::RectF row = draw::makeRect(0, 7, context.layers.bars.width(), 0);
    draw::drawText(graphics, row, context.statusBar.time, font, colour, format);
}

draw::Font carrierFont(const PageContext& context)
{
    return draw::makeFont(context.fonts, 1, 26);
}

draw::Font percentFont(const PageContext& context)
{
    return draw::makeFont(context.fonts, 1, 25);
}

QString percentText(int batteryLevel)
{
    return QString::number(batteryLevel) + QLatin1Char('%');
}

void drawFreeText(draw::Graphics& graphics, const QString& text, const draw::Font& font, draw::Argb colour,
                  float x, float y)
{
    // A zero-size rectangle with the default format places the text at x, y.
    draw::drawText(graphics, draw::RectF{x, y, 0, 0}, text, font, colour, draw::StringFormat{});
}

float measuredWidth(const QString& text, const draw::Font& font)
{
    // Measured against an empty layout rectangle; only the width of the bounds is used.
    return draw::measureText(text, font, draw::StringFormat{}, draw::RectF{}).bounds.width;
}

void drawPictureAt(draw::Graphics& graphics, const QImage& picture, float x, float y)
{
    draw::drawImageAt(graphics, picture, draw::RectF{x, y, 0, 0}, false);
}

void drawActivity(draw::Graphics& graphics, const PageContext& context, StatusBarVariant variant, float x,
                  float y)
{
    const QImage activity = context.pictures.picture(ios10Picture(variant, QStringLiteral("tongbu.png")));
    // 1..8 turns of 45° each, so the activity picture is drawn at one of eight angles, 45° to
    // 360°, chosen by the context's random source on every draw.
    const int turns = context.random.between(1, 8);
    drawPictureAt(graphics, draw::rotateImage(activity, 45 * turns), x, y);
}

void drawBatteryFill(draw::Graphics& graphics, const PageContext& context, StatusBarVariant variant, float x,
                     float y)
{
    const core::StatusBarSettings& settings = context.statusBar;
    const QImage fill = context.pictures.picture(
        ios10Picture(variant, batteryFillFile(settings.batteryLevel, settings.chargeMode)));
    // A missing fill picture draws nothing.
    if (fill.isNull())
        return;
    // The fill is 15 px high, and its width follows the level: 100 % gives 41 px. The caps
    // rectangle leaves 2 px at each side unscaled while the middle stretches.
    const draw::RectF destination{x, y, static_cast<float>(batteryFillWidth(settings.batteryLevel)), 15};
    const draw::RectF caps = draw::makeRect(2, 0, fill.width() - 4, fill.height());
    draw::drawNineSlice(graphics, fill, destination, caps, 255, false);
}

} // namespace status_bar
} // namespace kelvora::screen
