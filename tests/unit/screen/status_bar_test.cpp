// The status bar's drawing: where the signal dots, battery, fill and icons land in each style.
#include "bars_fixture.h"
#include "draw/graphics.h"
#include "screen/status_bar.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace kelvora::screen {
namespace {

using fixture::BarsWorld;
using fixture::boundsOf;
using fixture::looksLike;

// Each piece gets its own solid colour, so boundsOf and looksLike can find where a piece landed by
// its colour alone.
constexpr QRgb kFilled = 0xFF2E7D32;
constexpr QRgb kEmpty = 0xFF8E24AA;
constexpr QRgb kFrame = 0xFF1565C0;
constexpr QRgb kFill = 0xFFF9A825;
constexpr QRgb kBolt = 0xFF6D4C41;
// Icon colours pair index by index with kIconFiles; the tests read them in the order bluetooth,
// alarm, navigation, lock, do-not-disturb.
constexpr QRgb kIcons[] = {0xFF00838F, 0xFFAD1457, 0xFF558B2F, 0xFF4527A0, 0xFFEF6C00};
const char* const kIconFiles[] = {"state_1.png", "state_2.png", "state_3.png", "state_4.png", "state_6.png"};

// Path of a picture in the white variant's iOS 10 folder.
QString ios10(const char* file)
{
    return ios10Picture(StatusBarVariant::White, QString::fromLatin1(file));
}

// The pieces of the white variant: 10-px dots, a 50 × 20 battery frame in both folders, a
// 10 × 15 fill for every level, an 8 × 14 bolt and five 20 × 12 icons.
void addPieces(BarsWorld& world)
{
    // xh_1 is the filled signal dot and xh_2 the empty one.
    world.add(ios10("xh_1.png"), 10, 10, kFilled);
    world.add(ios10("xh_2.png"), 10, 10, kEmpty);
    world.add(ios10("dian_kuang.png"), 50, 20, kFrame);
    // The frame is stored in both folders, so style 0 and style 1 each find one.
    world.add(ios11Picture(StatusBarVariant::White, QStringLiteral("dian_kuang.png")), 50, 20, kFrame);
    // All four fill pictures share one colour, so a drawing test sees where the fill lands, not
    // which file was chosen; batteryFillFile is checked on its own.
    for (const char* fill : {"rwl_dl_1.png", "rwl_dl_2.png", "rwl_dl_3.png", "rwl_dl_4.png"})
        world.add(ios10(fill), 10, 15, kFill);
    world.add(ios10("dian_chong.png"), 8, 14, kBolt);
    for (int i = 0; i < 5; ++i)
        world.add(ios10(kIconFiles[i]), 20, 12, kIcons[i]);
}

// Sets the style, then draws page type 1's status bar on a blank layer sized to that page's bars
// layer. Style 0 draws the iOS 10 pieces and style 1 the iOS 11 ones.
QImage drawBar(BarsWorld& world, int style)
{
    world.statusBar.style = style;
    const PageContext context = world.context(1);
    QImage layer = fixture::blankLayer(context.layers.bars);
    draw::Graphics graphics(layer);
    drawStatusBar(graphics, context, StatusBarVariant::White);
    return layer;
}

// Pages 3, 4, 15, 18 and 28 take the black variant; the other listed pages take white.
TEST(StatusBar, VariantByPageType)
{
    for (int page : {3, 4, 15, 18, 28})
        EXPECT_EQ(fixture::programPages().find(page)->statusBar, StatusBarVariant::Black) << page;
    for (int page : {1, 2, 16, 17, 21, 22, 24})
        EXPECT_EQ(fixture::programPages().find(page)->statusBar, StatusBarVariant::White) << page;
}

TEST(StatusBar, Ios10SignalDotsShowTheStrength)
{
    BarsWorld world;
    addPieces(world);
    world.statusBar.signalStrength = 3;
    const QImage layer = drawBar(world, 0);
    const QRgb expected[] = {kFilled, kFilled, kFilled, kEmpty, kEmpty};
    // The dots step 14 px, a 10-px dot plus a 4-px gap, starting at x = 5.
    const int xs[] = {5, 19, 33, 47, 61};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(looksLike(layer, xs[i], 8, expected[i])) << "dot " << i + 1;
        // The column just left of each dot must lack its colour, which pins each dot's left edge
        // exactly.
        EXPECT_FALSE(looksLike(layer, xs[i] - 1, 8, expected[i])) << "dot " << i + 1;
    }
    // Three filled dots run from x = 5 to the third dot's end at 33 + 10 = 43, so the bounds are
    // 38 wide and 10 high.
    EXPECT_EQ(boundsOf(layer, kFilled), QRect(5, 8, 38, 10));
}

TEST(StatusBar, BatteryFillPictureByLevelAndChargeMode)
{
    struct Case {
        int level;
        int chargeMode;
        const char* file;
    };
    // Level 15 gives rwl_dl_3 whether charging or not, while 16 gives rwl_dl_1, or rwl_dl_2 in
    // mode 1. Modes 2 and 3 give rwl_dl_4 at any level, even 0 or 100.
    const Case cases[] = {
        {15, 0, "rwl_dl_3.png"},  {16, 0, "rwl_dl_1.png"}, {16, 1, "rwl_dl_2.png"},  {15, 1, "rwl_dl_3.png"},
        {100, 2, "rwl_dl_4.png"}, {0, 3, "rwl_dl_4.png"},  {100, 0, "rwl_dl_1.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(batteryFillFile(c.level, c.chargeMode), QString::fromLatin1(c.file))
            << c.level << "/" << c.chargeMode;
}

TEST(StatusBar, FillIsStretchedToItsShareOf41Pixels)
{
    // iOS 11 without the bolt: frame at x = 750 − 11 − 50 = 689, fill from 693 at y = 13.
    struct Case {
        int level;
        int left;
        int right; // last column of fill colour
    };
    // At 100 the fill covers all 41 columns, 693 to 733; at 50 it covers 20 columns, 693 to 712,
    // so half of 41 lands as 20.
    const Case cases[] = {{100, 693, 733}, {50, 693, 712}, {0, 691, 694}}; // at 0 only the 2-px caps remain
    for (const Case& c : cases) {
        BarsWorld world;
        addPieces(world);
        world.statusBar.batteryLevel = c.level;
        const QImage layer = drawBar(world, 1);
        const QRect fill = boundsOf(layer, kFill);
        EXPECT_EQ(fill.left(), c.left) << c.level;
        EXPECT_EQ(fill.right(), c.right) << c.level;
        // Only the width is stretched; the fill keeps its picture's 15-px height.
        EXPECT_EQ(fill.top(), 13);
        EXPECT_EQ(fill.height(), 15);
        // The frame is still drawn at its place, whatever the fill width.
        EXPECT_TRUE(looksLike(layer, 689, 9, kFrame));
    }
}

TEST(StatusBar, IconsRunLeftwardsFromTheBatteryInOrder)
{
    struct Case {
        int style;
        int chargeMode;
        QRect bolt;
        int frame;
        int icons[5]; // left edges: bluetooth, alarm, navigation, lock, do not disturb
    };
    // Per-icon top rows: bluetooth at 7, alarm at 10, the other three at 5.
    const int tops[5] = {7, 10, 5, 5, 5};
    // The first icon's right edge touches the frame, since 689 − 20 = 669 and 685 − 20 = 665.
    // Icons then step 27 px leftwards, except that style 0 leaves 29 px before the navigation
    // icon. Charging adds the bolt at x = 732 and moves the frame to 677: 12 px left in style 1, 8
    // px in style 0.
    const Case cases[] = {
        {1, 0, QRect(), 689, {669, 642, 615, 588, 561}},
        // The iOS 11 bolt hangs as low as it is wide.
        {1, 1, QRect(732, 8, 8, 14), 677, {657, 630, 603, 576, 549}},
        {0, 0, QRect(), 685, {665, 638, 609, 582, 555}},
        {0, 3, QRect(732, 10, 8, 14), 677, {657, 630, 601, 574, 547}},
    };
    for (const Case& c : cases) {
        BarsWorld world;
        addPieces(world);
        world.statusBar.chargeMode = c.chargeMode;
        // Turns all five icons on at once.
        world.statusBar.bluetooth = world.statusBar.alarm = world.statusBar.navigation =
            world.statusBar.lock = world.statusBar.doNotDisturb = true;
        const QImage layer = drawBar(world, c.style);
        const QString label = QStringLiteral("style %1 mode %2").arg(c.style).arg(c.chargeMode);
        // Without charging no bolt is drawn, so its colour's bounds are the empty QRect().
        EXPECT_EQ(boundsOf(layer, kBolt), c.bolt) << label.toStdString();
        EXPECT_EQ(boundsOf(layer, kFrame).left(), c.frame) << label.toStdString();
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(boundsOf(layer, kIcons[i]), QRect(c.icons[i], tops[i], 20, 12))
                << label.toStdString() << " icon " << i;
        }
        // Bluetooth and do-not-disturb are faded, the others opaque.
        EXPECT_NEAR(qAlpha(layer.pixel(c.icons[0] + 5, 10)), 130, 2);
        EXPECT_EQ(qAlpha(layer.pixel(c.icons[1] + 5, 15)), 255);
        EXPECT_NEAR(qAlpha(layer.pixel(c.icons[4] + 5, 10)), 130, 2);
    }

    // With no icon flag set, no icon colour appears anywhere.
    BarsWorld none;
    addPieces(none);
    const QImage layer = drawBar(none, 1);
    for (QRgb icon : kIcons)
        EXPECT_TRUE(boundsOf(layer, icon).isEmpty());
}

TEST(StatusBar, PercentageSitsBetweenBatteryAndIcons)
{
    BarsWorld world;
    addPieces(world);
    world.statusBar.showPercent = true;
    world.statusBar.batteryLevel = 80;
    world.statusBar.bluetooth = true;
    const QImage layer = drawBar(world, 1);
    // Writes the drawn layer out so it can be looked at by eye.
    kelvora::test::saveForInspection(layer, QStringLiteral("status_bar_percent"));
    const QRect bluetooth = boundsOf(layer, kIcons[0]);
    // White text between the icon and the frame.
    const QRect text =
        boundsOf(layer.copy(bluetooth.right() + 1, 0, 689 - bluetooth.right() - 1, 40), 0xFFFFFFFF, 60);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_GT(bluetooth.left(), 600);
    // text is in the strip's coordinates, so adding bluetooth.right() + 1 turns it into layer x;
    // the text must end before the frame.
    EXPECT_LT(bluetooth.right() + 1 + text.right(), 689);
}

} // namespace
} // namespace kelvora::screen

namespace kelvora::screen {
namespace {

// The status bar of a cut-out model on a transparent bars layer at the model's scale.
QImage drawModernBar(BarsWorld& world, DeviceModel device, StatusBarVariant variant = StatusBarVariant::White)
{
    // The layer is sized in output pixels and given the model's device pixel ratio, so the bar is
    // drawn in design coordinates but at output resolution.
    const PageContext context = world.context(1, device);
    const LayerSizes pixels = layerPixelSizes(context.layers, deviceScale(device));
    QImage layer = fixture::blankLayer(pixels.bars);
    layer.setDevicePixelRatio(deviceScale(device));
    {
        draw::Graphics graphics(layer);
        drawStatusBar(graphics, context, variant);
    }
    layer.setDevicePixelRatio(1);
    return layer;
}

// The ink of a column range of the top `height` output rows.
QRect inkBetween(const QImage& layer, int left, int right, int height)
{
    // Finds ink in columns [left, right) of the top `height` rows and moves it back into layer
    // coordinates; a strip with no ink gives a null rect.
    const QRect ink = fixture::inkRect(layer.copy(left, 0, right - left, height), 40);
    return ink.isNull() ? ink : ink.translated(left, 0);
}

TEST(ModernStatusBar, ClockLeftMiddleEmptyIconsRightOnEveryCutOutModel)
{
    // Each cut-out model is run in both styles.
    for (const DeviceModel device : {DeviceModel::Notch61, DeviceModel::Island61, DeviceModel::Island67}) {
        SCOPED_TRACE(static_cast<int>(device));
        for (int style : {0, 1}) {
            BarsWorld world;
            addPieces(world);
            world.statusBar.style = style;
            world.statusBar.time = QStringLiteral("9:41");
            // Neither the carrier nor the activity or status icons have a place on these phones.
            world.statusBar.carrier = QStringLiteral("A CARRIER WITH A LONG NAME");
            world.statusBar.loading = true;
            world.statusBar.alarm = world.statusBar.lock = world.statusBar.bluetooth = true;
            world.statusBar.batteryLevel = 80;
            const QImage bar = drawModernBar(world, device);
            const qreal scale = deviceScale(device);
            const ModernStatusBarLayout layout = modernStatusBarLayout(device, designSize(device).width());
            // The layout is in design units; each value is multiplied by the scale and rounded to
            // output pixels.
            const int statusRows = qRound(layout.height * scale);
            const int cutLeft = qRound(layout.cutOutLeft * scale);
            const int cutRight = qRound(layout.cutOutRight * scale);

            const QRect clock = inkBetween(bar, 0, cutLeft, statusRows);
            ASSERT_FALSE(clock.isNull()) << "no clock";
            EXPECT_NEAR(clock.center().x(), layout.clockCentreX * scale, 3) << "centred in the left ear";
            EXPECT_NEAR(clock.center().y(), layout.centreY * scale, 6);
            EXPECT_GT(clock.height(), 30) << "drawn at the output resolution";
            // The camera's columns are checked over the whole layer height, not just the status
            // rows.
            EXPECT_TRUE(inkBetween(bar, cutLeft, cutRight, bar.height()).isNull()) << "the camera's place";
            const QRect icons = inkBetween(bar, cutRight, bar.width(), statusRows);
            ASSERT_FALSE(icons.isNull()) << "no icons";
            EXPECT_NEAR(icons.center().x(), layout.rightCentreX * scale, 4) << "centred in the right ear";
            // Nothing drawn below the status bar's own height.
            EXPECT_TRUE(fixture::inkRect(bar.copy(0, statusRows, bar.width(), bar.height() - statusRows), 0)
                            .isNull());
            // No filled-dot colour appears, so the iOS 10 signal dots are not drawn.
            EXPECT_EQ(kelvora::test::countPixels(bar, kFilled), 0) << "no iOS 10 pieces";
        }
    }
}

TEST(ModernStatusBar, BatteryShowsItsLevelItsPercentageInsideAndTheChargingBolt)
{
    BarsWorld world;
    addPieces(world);
    world.statusBar.time = QStringLiteral("9:41");
    // Every call reuses one world and overwrites the level, charge mode and percentage flag before
    // drawing.
    const auto draw = [&world](int level, int chargeMode, bool percent) {
        world.statusBar.batteryLevel = level;
        world.statusBar.chargeMode = chargeMode;
        world.statusBar.showPercent = percent;
        return drawModernBar(world, DeviceModel::Island61);
    };
    // The battery is the rightmost glyph: its ink grows with the level.
    const QImage low = draw(30, 0, false);
    const QImage full = draw(100, 0, false);
    EXPECT_GT(fixture::inkRect(full, 200).width(), 0);
    // Counts pixels with alpha above 200 in the right half, where the battery is.
    const auto opaqueCount = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = image.width() / 2; x < image.width(); ++x)
                n += qAlpha(image.pixel(x, y)) > 200;
        return n;
    };
    EXPECT_GT(opaqueCount(full), opaqueCount(low));
    // Charging: a green fill and a bolt over it; low power: yellow.
    const auto hasColour = [](const QImage& image, QRgb colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (looksLike(image, x, y, colour, 3))
                    return true;
        return false;
    };
    // Mode 1 gives green, mode 2 yellow; mode 0 shows no green. looksLike is given 3 as its last
    // argument.
    EXPECT_TRUE(hasColour(draw(60, 1, false), qRgb(0x34, 0xC7, 0x59)));
    EXPECT_TRUE(hasColour(draw(60, 2, false), qRgb(0xFF, 0xCC, 0x00)));
    EXPECT_FALSE(hasColour(draw(60, 0, false), qRgb(0x34, 0xC7, 0x59)));
    // The percentage goes inside the glyph: the bar gets no wider, the battery no level fill.
    const QImage percent = draw(60, 0, true);
    const QImage plain = draw(60, 0, false);
    // The right edge of the ink is the same with or without the percentage, yet the two pictures
    // differ.
    EXPECT_EQ(fixture::inkRect(percent, 40).right(), fixture::inkRect(plain, 40).right());
    EXPECT_NE(percent, plain);
}

} // namespace
} // namespace kelvora::screen
