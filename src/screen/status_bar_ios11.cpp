// The iOS 11 status bar: signal bars, carrier and network type from the left, battery and
// status icons from the right, placed with a whole-pixel cursor.
#include "draw/canvas_pictures.h"
#include "screen/status_bar.h"
#include "screen/status_bar_parts.h"

namespace kelvora::screen {

using namespace status_bar;

// The transform is left as given. Positions are kept in an int cursor and passed explicitly to
// each drawing call, so every step lands on a whole pixel.
void drawStatusBarIos11(draw::Graphics& graphics, const PageContext& context, StatusBarVariant variant)
{
    const core::StatusBarSettings& settings = context.statusBar;
    const draw::Argb colour = textColour(variant);
    const auto ios10 = [&](const QString& file) {
        return context.pictures.picture(ios10Picture(variant, file));
    };
    const int width = context.layers.bars.width();

    drawClock(graphics, context, colour);

    // Left: signal, carrier, network type, activity.
    int x = 12;
    const QImage signal = context.pictures.picture(
        ios11Picture(variant, QStringLiteral("xh_%1.png").arg(settings.signalStrength)));
    // The picture is drawn at x 10 while the cursor starts at 12. The carrier therefore begins 3
    // px past the picture's right edge: a 34 px picture spans 10 to 44, and the carrier starts at
    // 47.
    drawPictureAt(graphics, signal, 10, 12);
    x += signal.width();
    x += 1;
    const draw::Font carrier = carrierFont(context);
    drawFreeText(graphics, settings.carrier, carrier, colour, x, 2);
    // The float width is added before truncating, so fractions are dropped only once. For example,
    // 47 + 52.6 gives 99.
    x = draw::truncatePixel(static_cast<float>(x) + measuredWidth(settings.carrier, carrier));
    const QImage network = ios10(QStringLiteral("rwl_xh_%1.png").arg(settings.signalMode));
    drawPictureAt(graphics, network, x, -1);
    x += network.width();
    // The cursor is not advanced past the indicator, because nothing on the left follows it.
    if (settings.loading) {
        x += 5;
        drawActivity(graphics, context, variant, x, 8);
    }

    // Right: bolt, battery, percentage, then the icons leftwards.
    x = width;
    // With the bolt there is a 10 px margin, then the bolt, then a 5 px gap; without it the margin
    // is 11 px. For example, at width 750 a 14 px bolt is drawn at x 726, and the frame's right
    // edge is at 721.
    if (showsBolt(settings.chargeMode)) {
        const QImage bolt = ios10(QStringLiteral("dian_chong.png"));
        x -= 10;
        x -= bolt.width();
        drawPictureAt(graphics, bolt, x, bolt.width()); // the bolt's width is its top offset
        x -= 5;
    } else {
        x -= 11;
    }
    const QImage frame = context.pictures.picture(ios11Picture(variant, QStringLiteral("dian_kuang.png")));
    x -= frame.width();
    drawPictureAt(graphics, frame, x, 9);
    // The fill is placed 4 px inside the frame's left edge.
    drawBatteryFill(graphics, context, variant, x + 4, 13);

    if (settings.showPercent) {
        const QString percent = percentText(settings.batteryLevel);
        const draw::Font font = percentFont(context);
        // The truncated width plus 3 px is taken off the cursor, and the text is drawn 4 px right
        // of the new position. For example, a width of 40.5 moves the cursor left by 43.
        x -= draw::truncatePixel(measuredWidth(percent, font) + 3);
        drawFreeText(graphics, percent, font, colour, x + 4, 2);
    }
    if (settings.bluetooth) {
        const QImage icon = ios10(QString::fromLatin1(kBluetoothIcon));
        // Bluetooth is placed with no gap; each later icon leaves 7 px before the item to its
        // right.
        x -= icon.width();
        draw::drawImageAlpha(graphics, icon, draw::makeRect(x, 7, icon.width(), icon.height()),
                             kFadedIconAlpha);
    }
    if (settings.alarm) {
        const QImage icon = ios10(QString::fromLatin1(kAlarmIcon));
        x -= icon.width() + 7;
        drawPictureAt(graphics, icon, x, 10);
    }
    if (settings.navigation) {
        const QImage icon = ios10(QString::fromLatin1(kNavigationIcon));
        x -= icon.width() + 7;
        drawPictureAt(graphics, icon, x, 5);
    }
    if (settings.lock) {
        const QImage icon = ios10(QString::fromLatin1(kLockIcon));
        x -= icon.width() + 7;
        drawPictureAt(graphics, icon, x, 5);
    }
    if (settings.doNotDisturb) {
        const QImage icon = ios10(QString::fromLatin1(kDoNotDisturbIcon));
        x -= icon.width() + 7;
        draw::drawImageAlpha(graphics, icon, draw::makeRect(x, 5, icon.width(), icon.height()),
                             kFadedIconAlpha);
    }
}

} // namespace kelvora::screen
