// The phone status bar drawn over the title bar: picture names, the battery rules and the two
// styles (drawStatusBar in bars.h chooses between them).
#pragma once

#include "draw/graphics.h"
#include "screen/bars.h"
#include "screen/page_context.h"

#include <QString>

namespace kelvora::screen {

// "white" or "black": the folder of a variant's pictures.
QString statusBarVariantName(StatusBarVariant variant);

// The archive path of a status-bar picture: "Header\Ios\<variant>\<file>" (iOS 10 pictures and
// those both styles share) or "Header\ios11\<variant>\<file>" (the iOS 11 signal and battery
// frame).
QString ios10Picture(StatusBarVariant variant, const QString& file);
QString ios11Picture(StatusBarVariant variant, const QString& file);

// The battery fill picture's file name: "rwl_dl_4.png" in low-power mode (charge modes 2 and
// 3), else above 15 % "rwl_dl_2.png" when charging and "rwl_dl_1.png" when not, and
// "rwl_dl_3.png" at 15 % or less.
QString batteryFillFile(int batteryLevel, int chargeMode);

// Width of the battery fill: 41 px at 100 %, truncated.
int batteryFillWidth(int batteryLevel);

// The two styles, at the top-left of the bars layer. iOS 11 places everything with a cursor;
// iOS 10 steps the world transform with the nudge table and leaves it moved.
void drawStatusBarIos11(draw::Graphics& graphics, const PageContext& context, StatusBarVariant variant);
void drawStatusBarIos10(draw::Graphics& graphics, const PageContext& context, StatusBarVariant variant);

// Where the status bar of a camera cut-out model puts things, in design pixels of a bars
// layer `width` wide: the clock's and the right icon group's centres, their common vertical
// centre, and the middle left empty for the camera.
struct ModernStatusBarLayout {
    int height = 0;
    float clockCentreX = 0;
    float rightCentreX = 0;
    float centreY = 0;
    int cutOutLeft = 0;
    int cutOutRight = 0;
};
ModernStatusBarLayout modernStatusBarLayout(DeviceModel model, int width);

// The status bar of the cut-out models, whichever style the settings choose: the clock on
// the left, signal, Wi-Fi or network and the battery (its percentage inside, a bolt when
// charging) on the right; no carrier, activity or status icons.
void drawStatusBarModern(draw::Graphics& graphics, const PageContext& context, StatusBarVariant variant);

} // namespace kelvora::screen
