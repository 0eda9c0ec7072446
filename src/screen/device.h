// Device models and the sizes of the three layers of a composed screen.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace kelvora::screen {

// Index of the device combo box: 0 "iphone4 s", 1 "iphone5 s/c/se", 2 "iphone6 s/7/8", then
// the three phones with a camera cut-out at three pixels a point: 3 the 6.1-inch notch
// screen, 4 the 6.1-inch island screen, 5 the 6.7-inch island screen.
enum class DeviceModel { IPhone4 = 0, IPhone5 = 1, IPhone6 = 2, Notch61 = 3, Island61 = 4, Island67 = 5 };

constexpr int kDeviceModelCount = 6;

// The screen in design pixels (two a point), where every page lays itself out:
// 640 × 960, 640 × 1136, 750 × 1334, 780 × 1688, 786 × 1704, 860 × 1864.
QSize designSize(DeviceModel model);

// Output pixels per design pixel: 1 for the two-pixels-a-point models, 1.5 for the
// three-pixels-a-point ones.
qreal deviceScale(DeviceModel model);

// The screenshot's size in output pixels: the design size times the scale
// (1170 × 2532, 1179 × 2556 and 1290 × 2796 for the new models).
QSize outputSize(DeviceModel model);

// Whether the model has a camera cut-out: the status bar of the cut-out phones, taller, and the
// home-indicator area at the bottom.
bool hasCameraCutOut(DeviceModel model);

// The status bar's height in design pixels: 40 on the old models, 94 (47 pt) on the notch
// screen and 108 (54 pt) on the island screens.
int statusBarHeight(DeviceModel model);

// How much taller the status bar is than the 40 px the bars layer's pages were drawn for.
inline int statusBarGrowth(DeviceModel model)
{
    return statusBarHeight(model) - 40;
}

// The bottom safe area in design pixels: 68 (34 pt) on the cut-out models, else 0.
int bottomSafeArea(DeviceModel model);

// The device combo box's items, in index order.
QStringList deviceModelNames();

struct LayerSizes {
    QSize bars;  // L1: status and title bars
    QSize page;  // L2: the page content
    QSize input; // L3: the chat input bar; height 0 when the page has none

    bool operator==(const LayerSizes&) const = default;
};

// The device's screen cut into L1 of `barsHeight`, L3 of `inputHeight` (each page's module
// says) and L2, which takes the rest. On a cut-out model L1 grows by the taller status bar
// and an input bar by the bottom safe area (a page without one runs into that area).
LayerSizes layerSizes(int barsHeight, int inputHeight, DeviceModel model);

// The layers' sizes in output pixels at `scale`: each layer runs from its top edge to its
// bottom edge, both rounded to whole output pixels, so the stacked layers fill the screenshot
// exactly even where a layer is an odd number of design pixels high.
LayerSizes layerPixelSizes(const LayerSizes& sizes, qreal scale);

} // namespace kelvora::screen
