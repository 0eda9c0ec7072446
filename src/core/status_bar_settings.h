// StatusBarSettings: what the phone's status bar shows (clock, signal, carrier, battery,
// icons, style), kept for the whole run and saved in the "header" section of config.ini.
#pragma once

#include <QString>

namespace kelvora::core {

struct StatusBarSettings {
    int style = 1;          // 0 iOS 10, 1 iOS 11 (every run starts in the iOS 11 style)
    int signalStrength = 0; // iOS 10: number of filled dots 0..5; iOS 11: picture index 0..3
    int signalMode = 0;     // 0 "E", 1 "G", 2 "3G", 3 "4G", 4 "wifi", 5 "无"
    QString carrier;
    QString time; // "9:05"
    bool loading = false;
    int batteryLevel = 0; // 0..100
    int chargeMode = 0;   // 0 not charging, 1 charging, 2 low power, 3 low power charging
    bool showPercent = false;
    bool bluetooth = false;
    bool alarm = false;
    bool navigation = false;
    bool lock = false;
    bool doNotDisturb = false;

    bool operator==(const StatusBarSettings&) const = default;
};

} // namespace kelvora::core
