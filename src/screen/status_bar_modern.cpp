// The status bar of the phones with a camera cut-out: the clock in the left ear, signal,
// network and battery in the right one, nothing in the middle. Drawn as shapes and text, so
// it is sharp at any scale.
#include "draw/canvas_shapes.h"
#include "draw/colour.h"
#include "draw/text.h"
#include "screen/status_bar.h"
#include "screen/status_bar_parts.h"

#include <QPainterPath>
#include <algorithm>

namespace kelvora::screen {

namespace {

// Design pixels (two a point) throughout.
constexpr float kBarWidth = 6;  // one signal bar
constexpr float kBarGap = 3.5f; // between signal bars
constexpr float kBarHeights[] = {8, 12, 16.5f, 21};
constexpr float kWifiRadius = 21; // outer radius of the Wi-Fi fan
constexpr float kWifiRing = 5;    // thickness of each of its three rings
constexpr float kWifiGap = 2.5f;  // between the rings
constexpr float kBatteryWidth = 50;
constexpr float kBatteryHeight = 24;
constexpr float kBatteryCap = 3; // the cap right of the body
constexpr float kGroupGap = 10;  // between signal, network and battery
constexpr int kFadedAlpha = 90;  // unlit signal bars, the battery outline and cap

draw::Argb withAlpha(draw::Argb colour, int alpha)
{
    return (colour & 0x00FFFFFFu) | (static_cast<draw::Argb>(alpha) << 24);
}

QBrush brush(draw::Argb colour)
{
    return QBrush(draw::toQColor(colour));
}

// Lit signal bars 0..4 from either style's setting: iOS 10 counts 0..5 dots, iOS 11 shows
// picture 0..3 (one to four bars).
int litBars(const core::StatusBarSettings& settings)
{
    if (settings.style == 0)
        return std::clamp((settings.signalStrength * 4 + 4) / 5, 0, 4);
    return std::clamp(settings.signalStrength + 1, 0, 4);
}

QString networkLabel(int signalMode)
{
    switch (signalMode) {
    case 0:
        return QStringLiteral("E");
    case 1:
        return QStringLiteral("G");
    case 2:
        return QStringLiteral("3G");
    case 3:
        return QStringLiteral("4G");
    default:
        return {};
    }
}

draw::Font labelFont(const PageContext& context)
{
    return draw::makeFont(context.fonts, 4, 20, draw::FontStyle::Bold);
}

float signalWidth()
{
    return 4 * kBarWidth + 3 * kBarGap;
}

void drawSignal(draw::Graphics& graphics, float x, float bottom, int lit, draw::Argb colour)
{
    for (int i = 0; i < 4; ++i) {
        const float height = kBarHeights[i];
        QPainterPath bar;
        bar.addRoundedRect(QRectF(x + i * (kBarWidth + kBarGap), bottom - height, kBarWidth, height), 1.5,
                           1.5);
        graphics.fillPath(bar, brush(i < lit ? colour : withAlpha(colour, kFadedAlpha)));
    }
}

// The fan of three rings, its point at (centreX, bottom).
void drawWifi(draw::Graphics& graphics, float centreX, float bottom, draw::Argb colour)
{
    constexpr qreal kStart = 45;
    constexpr qreal kSpan = 90;
    for (int ring = 0; ring < 3; ++ring) {
        const float outer = kWifiRadius - ring * (kWifiRing + kWifiGap);
        const QRectF outerBox(centreX - outer, bottom - outer, 2 * outer, 2 * outer);
        QPainterPath path;
        if (ring == 2) {
            // The innermost is a solid wedge.
            path.moveTo(centreX, bottom);
            path.arcTo(outerBox, kStart, kSpan);
            path.closeSubpath();
        } else {
            const float inner = outer - kWifiRing;
            const QRectF innerBox(centreX - inner, bottom - inner, 2 * inner, 2 * inner);
            path.arcMoveTo(outerBox, kStart);
            path.arcTo(outerBox, kStart, kSpan);
            path.arcTo(innerBox, kStart + kSpan, -kSpan);
            path.closeSubpath();
        }
        graphics.fillPath(path, brush(colour));
    }
}

QPainterPath boltPath(float centreX, float centreY, float height)
{
    const float h = height / 2;
    const float w = height * 0.3f;
    QPainterPath bolt;
    bolt.moveTo(centreX + w * 0.35f, centreY - h);
    bolt.lineTo(centreX - w, centreY + h * 0.12f);
    bolt.lineTo(centreX - w * 0.05f, centreY + h * 0.12f);
    bolt.lineTo(centreX - w * 0.35f, centreY + h);
    bolt.lineTo(centreX + w, centreY - h * 0.12f);
    bolt.lineTo(centreX + w * 0.05f, centreY - h * 0.12f);
    bolt.closeSubpath();
    return bolt;
}

draw::Argb batteryFillColour(const core::StatusBarSettings& settings, draw::Argb colour)
{
    if (settings.chargeMode == 2 || settings.chargeMode == 3)
        return draw::makeArgb(0x00CCFF);
    if (status_bar::showsBolt(settings.chargeMode))
        return draw::makeArgb(0x59C734);
    if (settings.batteryLevel <= 20)
        return draw::makeArgb(0x303BFF);
    return colour;
}

void drawBattery(draw::Graphics& graphics, const PageContext& context, float x, float centreY,
                 draw::Argb colour)
{
    const core::StatusBarSettings& settings = context.statusBar;
    const QRectF body(x, centreY - kBatteryHeight / 2, kBatteryWidth, kBatteryHeight);
    QPainterPath outline;
    outline.addRoundedRect(body, 8, 8);
    outline.addRoundedRect(body.adjusted(2, 2, -2, -2), 6.5, 6.5);
    graphics.fillPath(outline, brush(withAlpha(colour, kFadedAlpha)));
    QPainterPath cap;
    cap.addRoundedRect(QRectF(body.right() + 2, centreY - 4, kBatteryCap, 8), 1.5, 1.5);
    graphics.fillPath(cap, brush(withAlpha(colour, kFadedAlpha)));

    const int level = std::clamp(settings.batteryLevel, 0, 100);
    const bool bolt = status_bar::showsBolt(settings.chargeMode);
    if (settings.showPercent) {
        // The number inside the glyph, the bolt after it when charging.
        const draw::Font font = draw::makeFont(context.fonts, 4, 15, draw::FontStyle::Bold);
        const QString number = QString::number(level);
        const float numberWidth = status_bar::measuredWidth(number, font);
        const float boltWidth = bolt ? 8 : 0;
        const float left = static_cast<float>(body.center().x()) - (numberWidth + boltWidth) / 2;
        draw::StringFormat format;
        format.flags = draw::kFormatNoWrap | draw::kFormatNoClip;
        format.lineAlignment = draw::StringAlignment::Center;
        draw::drawText(graphics,
                       draw::RectF{left, static_cast<float>(body.top()), numberWidth + 4, kBatteryHeight},
                       number, font, colour, format);
        if (bolt)
            graphics.fillPath(boltPath(left + numberWidth + boltWidth / 2, centreY, 14), brush(colour));
        return;
    }
    const QRectF inside = body.adjusted(4, 4, -4, -4);
    if (level > 0) {
        QPainterPath fill;
        fill.addRoundedRect(QRectF(inside.left(), inside.top(), std::max(4.0, inside.width() * level / 100.0),
                                   inside.height()),
                            4.5, 4.5);
        graphics.fillPath(fill, brush(batteryFillColour(settings, colour)));
    }
    if (bolt)
        graphics.fillPath(boltPath(static_cast<float>(body.center().x()), centreY, 18), brush(colour));
}

} // namespace

ModernStatusBarLayout modernStatusBarLayout(DeviceModel model, int width)
{
    ModernStatusBarLayout layout;
    layout.height = statusBarHeight(model);
    const bool notch = model == DeviceModel::Notch61;
    // The notch is 210 pt wide; the island 125 pt, hanging 11 pt from the top.
    const int cutOut = notch ? 420 : 250;
    layout.cutOutLeft = (width - cutOut) / 2;
    layout.cutOutRight = layout.cutOutLeft + cutOut;
    layout.centreY = notch ? 48.0f : 59.0f;
    // Centred in the ear, leaning outwards as the screen's rounded corner does.
    layout.clockCentreX = static_cast<float>(layout.cutOutLeft) * 0.5f + (notch ? 18.0f : -6.0f);
    layout.rightCentreX = static_cast<float>(width) - layout.clockCentreX + 6;
    return layout;
}

void drawStatusBarModern(draw::Graphics& graphics, const PageContext& context, StatusBarVariant variant)
{
    const core::StatusBarSettings& settings = context.statusBar;
    const draw::Argb colour = status_bar::textColour(variant);
    const ModernStatusBarLayout layout = modernStatusBarLayout(context.device, context.layers.bars.width());
    draw::Graphics::SaveGuard guard(graphics);
    graphics.resetTransform();
    graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);

    // The clock, centred in the left ear.
    {
        const draw::Font font = draw::makeFont(context.fonts, 4, 32, draw::FontStyle::Bold);
        draw::StringFormat format;
        format.flags = draw::kFormatNoWrap | draw::kFormatNoClip;
        format.alignment = draw::StringAlignment::Center;
        format.lineAlignment = draw::StringAlignment::Center;
        const float half = static_cast<float>(layout.cutOutLeft) / 2;
        draw::drawText(graphics, draw::RectF{layout.clockCentreX - half, layout.centreY - 30, 2 * half, 60},
                       settings.time, font, colour, format);
    }

    // The right ear: signal, Wi-Fi or the network's name, battery, centred as a group.
    const int lit = settings.signalMode == 5 ? 0 : litBars(settings);
    const bool wifi = settings.signalMode == 4;
    const QString label = networkLabel(settings.signalMode);
    const draw::Font font = labelFont(context);
    const float networkWidth =
        wifi ? 2 * kWifiRadius * 0.72f : (label.isEmpty() ? 0 : status_bar::measuredWidth(label, font));
    const float batteryWidth = kBatteryWidth + 2 + kBatteryCap;
    const float groupWidth =
        signalWidth() + (networkWidth > 0 ? kGroupGap + networkWidth : 0) + kGroupGap + batteryWidth;
    float x = layout.rightCentreX - groupWidth / 2;
    const float bottom = layout.centreY + kBarHeights[3] / 2;
    drawSignal(graphics, x, bottom, lit, colour);
    x += signalWidth() + kGroupGap;
    if (wifi) {
        drawWifi(graphics, x + networkWidth / 2, bottom + 1, colour);
        x += networkWidth + kGroupGap;
    } else if (!label.isEmpty()) {
        draw::StringFormat format;
        format.flags = draw::kFormatNoWrap | draw::kFormatNoClip;
        format.lineAlignment = draw::StringAlignment::Center;
        draw::drawText(graphics, draw::RectF{x, layout.centreY - 20, networkWidth + 4, 40}, label, font,
                       colour, format);
        x += networkWidth + kGroupGap;
    }
    drawBattery(graphics, context, x, layout.centreY, colour);
}

} // namespace kelvora::screen
