// The iOS 10 status bar: five signal dots, carrier and network type from the left, battery
// and status icons from the right, each step a move of the world transform.
#include "draw/canvas_pictures.h"
#include "draw/nudge.h"
#include "screen/status_bar.h"
#include "screen/status_bar_parts.h"

namespace kelvora::screen {

using namespace status_bar;

// Every element is painted near the origin of the world transform, and the transform is moved
// between elements, so positions build up step by step. The right side starts again from a reset
// transform, so the two sides do not depend on each other.
void drawStatusBarIos10(draw::Graphics& graphics, const PageContext& context, StatusBarVariant variant)
{
    const core::StatusBarSettings& settings = context.statusBar;
    const draw::Argb colour = textColour(variant);
    const auto picture = [&](const QString& file) {
        return context.pictures.picture(ios10Picture(variant, file));
    };

    drawClock(graphics, context, colour);

    // Left: the dots at x = 5, 19, 33, 47, 61, then carrier, network type and activity.
    draw::nudgeTransform(graphics, 1);
    const QImage filled = picture(QStringLiteral("xh_1.png"));
    const QImage empty = picture(QStringLiteral("xh_2.png"));
    for (int i = 1; i <= 5; ++i) {
        // Dot i is filled when signalStrength is at least i. For example, strength 3 fills dots 1
        // to 3 and leaves dots 4 and 5 empty, and strength 0 leaves all five empty.
        drawPictureAt(graphics, settings.signalStrength < i ? empty : filled, 0, 8);
        draw::nudgeTransform(graphics, 2);
    }
    draw::nudgeTransform(graphics, 3);
    const draw::Font carrier = carrierFont(context);
    drawFreeText(graphics, settings.carrier, carrier, colour, 0, 2);
    // The carrier's measured width is truncated to whole pixels, so the network picture starts at
    // a pixel boundary right after the text.
    draw::nudgeTransform(graphics, 4, draw::truncatePixel(measuredWidth(settings.carrier, carrier)));
    // The picture file is chosen by the signalMode number, so every stored mode needs its own
    // picture for this variant.
    const QImage network = picture(QStringLiteral("rwl_xh_%1.png").arg(settings.signalMode));
    drawPictureAt(graphics, network, 0, -1);
    if (settings.loading) {
        // The transform moves past the network picture only while loading. When loading is off,
        // nothing further is drawn on the left.
        draw::nudgeTransform(graphics, 5, network.width());
        drawActivity(graphics, context, variant, 0, 8);
    }

    // Right: from 10 px inside the right edge leftwards.
    graphics.resetTransform();
    // The layer's width is passed here because resetTransform has dropped every move made on the
    // left side.
    draw::nudgeTransform(graphics, 6, context.layers.bars.width());
    if (showsBolt(settings.chargeMode)) {
        const QImage bolt = picture(QStringLiteral("dian_chong.png"));
        // Each right-hand item first moves left by its own width and then draws at x 0. That keeps
        // its left edge at the origin, so the next item lands to its left.
        graphics.translate(-bolt.width(), 0);
        drawPictureAt(graphics, bolt, 0, 10);
    }
    draw::nudgeTransform(graphics, 7);
    const QImage frame = picture(QStringLiteral("dian_kuang.png"));
    graphics.translate(-frame.width(), 0);
    drawPictureAt(graphics, frame, 0, 11);
    // The fill is placed relative to the frame's left edge, at (2, 13), so it sits inside the
    // frame drawn just before it.
    drawBatteryFill(graphics, context, variant, 2, 13);

    if (settings.showPercent) {
        const QString percent = percentText(settings.batteryLevel);
        const draw::Font font = percentFont(context);
        // The text's width plus 3 px is reserved, and the text is drawn 4 px in. For example, a 30
        // px text moves the origin 33 px left.
        graphics.translate(-(measuredWidth(percent, font) + 3), 0);
        drawFreeText(graphics, percent, font, colour, 4, 2);
    }
    if (settings.bluetooth) {
        const QImage icon = picture(QString::fromLatin1(kBluetoothIcon));
        graphics.translate(-icon.width(), 0);
        // Bluetooth, like do-not-disturb, is drawn at kFadedIconAlpha; the other icons are drawn
        // opaque.
        draw::drawImageAlpha(graphics, icon, draw::makeRect(0, 7, icon.width(), icon.height()),
                             kFadedIconAlpha);
    }
    if (settings.alarm) {
        const QImage icon = picture(QString::fromLatin1(kAlarmIcon));
        // Alarm, lock and do-not-disturb leave 7 px before the item to their right, and navigation
        // leaves 9 px.
        graphics.translate(-(icon.width() + 7), 0);
        drawPictureAt(graphics, icon, 0, 10);
    }
    if (settings.navigation) {
        const QImage icon = picture(QString::fromLatin1(kNavigationIcon));
        graphics.translate(-(icon.width() + 9), 0);
        drawPictureAt(graphics, icon, 0, 5);
    }
    if (settings.lock) {
        const QImage icon = picture(QString::fromLatin1(kLockIcon));
        graphics.translate(-(icon.width() + 7), 0);
        drawPictureAt(graphics, icon, 0, 5);
    }
    if (settings.doNotDisturb) {
        const QImage icon = picture(QString::fromLatin1(kDoNotDisturbIcon));
        graphics.translate(-(icon.width() + 7), 0);
        draw::drawImageAlpha(graphics, icon, draw::makeRect(0, 5, icon.width(), icon.height()),
                             kFadedIconAlpha);
    }
}

} // namespace kelvora::screen
