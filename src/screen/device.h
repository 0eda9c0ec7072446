// Device models and the sizes of the three layers of a composed screen.
#pragma once

#include <QSize>

namespace kelvora::screen {

// Index of the device combo box: 0 "iphone4 s", 1 "iphone5 s/c/se", 2 "iphone6 s/7/8".
enum class DeviceModel { IPhone4 = 0, IPhone5 = 1, IPhone6 = 2 };

constexpr int kDeviceModelCount = 3;

// 640 × 960, 640 × 1136, 750 × 1334.
QSize designSize(DeviceModel model);

struct LayerSizes {
    QSize bars;  // L1: status and title bars
    QSize page;  // L2: the page content
    QSize input; // L3: the chat input bar; height 0 when the page has none

    bool operator==(const LayerSizes&) const = default;
};

// The device's screen cut into L1 of `barsHeight`, L3 of `inputHeight` (each page's module
// says) and L2, which takes the rest.
LayerSizes layerSizes(int barsHeight, int inputHeight, DeviceModel model);

} // namespace kelvora::screen
