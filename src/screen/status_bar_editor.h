// The status-bar settings window ("window5") as logic over its controls: filling them from
// the record, each control's handler, the close request, "全部随机", and loading at a page
// switch. The GUI binds its widgets to these control names and calls these functions; after
// each handler it recomposes the bars layer.
#pragma once

#include "core/clock.h"
#include "core/form.h"
#include "core/random.h"
#include "core/settings_store.h"
#include "core/status_bar_settings.h"

namespace kelvora::screen {

// The controls of the window, by name.
namespace window5 {
inline const QString kStyle = QStringLiteral("组合框1");    // "IOS10", "IOS11"
inline const QString kStrength = QStringLiteral("组合框2"); // items depend on the style
inline const QString kSignalMode = QStringLiteral("任务栏_信号模式");
inline const QString kCarrier = QStringLiteral("组合框3"); // editable
inline const QString kHour = QStringLiteral("任务栏_时");
inline const QString kMinute = QStringLiteral("任务栏_分");
inline const QString kCustomTime = QStringLiteral("选择框_自定义时间"); // "自定义"
inline const QString kLoading = QStringLiteral("选择框14");
inline const QString kBattery = QStringLiteral("任务栏_电量"); // slider 0..100
inline const QString kBatteryLabel = QStringLiteral("标签11");
inline const QString kChargeMode = QStringLiteral("任务栏_充电模式");
inline const QString kShowPercent = QStringLiteral("任务栏_显示百分百");
inline const QString kBluetooth = QStringLiteral("选择框15");
inline const QString kAlarm = QStringLiteral("选择框16");
inline const QString kNavigation = QStringLiteral("选择框17");
inline const QString kLock = QStringLiteral("选择框18");
inline const QString kDoNotDisturb = QStringLiteral("选择框19");
} // namespace window5

// Gives the window's controls their fixed content (the combo boxes' items, the slider's
// range) and, the first time, the style combo's initial choice "IOS11". Returns true when
// the window's controls did not exist before (the window is being created).
bool declareStatusBarWindow(core::Form& form);

// Creation (and every later refill): rebuilds the strength items for the chosen style, then
// sets every control from the record. A time that does not split into hour and minute at
// ":" switches to the current time, unchecking "自定义".
void statusBarWindowCreated(core::Form& form, core::StatusBarSettings& settings, const core::Clock& clock);

// The window shows the record as it is now (a scene opened, a step undone, the window
// opened): the style combo selects the record's style, then every control is set as at
// creation.
void statusBarWindowShowsRecord(core::Form& form, core::StatusBarSettings& settings,
                                const core::Clock& clock);

// Style combo: "组合框2" gets "0".."5" for iOS 10 or "1".."4" for iOS 11, the stored strength
// is selected again (nothing when it is out of range), and the style follows the combo.
void statusBarStyleChanged(core::Form& form, core::StatusBarSettings& settings);

// "自定义" toggled: unchecked puts the current hour (no leading zero) and minute (two digits)
// into the boxes and the time; the boxes are editable only while it is checked.
void statusBarCustomTimeToggled(core::Form& form, core::StatusBarSettings& settings,
                                const core::Clock& clock);

// Hour or minute edited: the time is the two texts as typed, joined by ":".
void statusBarTimeEdited(const core::Form& form, core::StatusBarSettings& settings);

// Battery slider moved: the label shows the level and "%"; the level follows the slider.
void statusBarSliderMoved(core::Form& form, core::StatusBarSettings& settings);

// Any other control changed: its field follows it. Names of other controls change nothing.
void statusBarControlChanged(const core::Form& form, core::StatusBarSettings& settings, const QString& name);

// Close request: every control is copied into the record. (The window is then only hidden.)
void statusBarWindowClosing(const core::Form& form, core::StatusBarSettings& settings);

// "全部随机": random carrier, strength, battery level, charge mode and the six flags on the
// controls, the current time, and the slider applied. The other fields reach the record at
// the next close request.
void randomizeStatusBar(core::Form& form, core::StatusBarSettings& settings, core::Random& random,
                        const core::Clock& clock);

// At every page switch: with the window's controls in place, the stored options are read
// (and the slider applied), or, when no time is stored, made up at random and taken from
// the controls; then the controls are set from the record.
void loadStatusBarAtPageSwitch(const core::SettingsStore& store, core::Form& form,
                               core::StatusBarSettings& settings, core::Random& random,
                               const core::Clock& clock);

} // namespace kelvora::screen
