// The status-bar settings window's logic over its named controls.
#include "screen/status_bar_editor.h"

#include "screen/status_bar_settings_io.h"

namespace kelvora::screen {

using namespace window5;

namespace {

using Settings = core::StatusBarSettings;

// The check boxes and the combo boxes whose state is a field as it is.
struct CheckBinding {
    // A reference to the named control constant, so the table holds no copy of the name.
    const QString& control;
    // A pointer to member, so that one loop can read or write any of the bound bool fields.
    bool Settings::*field;
};
struct IndexBinding {
    const QString& control;
    int Settings::*field;
};

// Seven check boxes, used by statusBarWindowCreated to show the settings, by
// statusBarControlChanged to store an edit and by statusBarWindowClosing to store them all.
const CheckBinding kChecks[] = {
    {kLoading, &Settings::loading},           {kShowPercent, &Settings::showPercent},
    {kBluetooth, &Settings::bluetooth},       {kAlarm, &Settings::alarm},
    {kNavigation, &Settings::navigation},     {kLock, &Settings::lock},
    {kDoNotDisturb, &Settings::doNotDisturb},
};
const IndexBinding kIndices[] = {
    {kStrength, &Settings::signalStrength},
    {kSignalMode, &Settings::signalMode},
    {kChargeMode, &Settings::chargeMode},
};

// Selects `index`, or nothing when the combo has no such item (as a list control does).
void selectIndex(core::Form& form, const QString& combo, int index)
{
    // An index out of the current items becomes -1. For example, signal strength 5 with the four
    // iOS 11 items selects nothing.
    const bool exists = index >= 0 && index < form.items(combo).size();
    form.setSelectedIndex(combo, exists ? index : -1);
}

int randomIndex(core::Random& random, const core::Form& form, const QString& combo)
{
    return random.between(0, static_cast<int>(form.items(combo).size()) - 1);
}

bool randomFlag(core::Random& random)
{
    return random.between(0, 1) == 1;
}

} // namespace

bool declareStatusBarWindow(core::Form& form)
{
    // This is decided before setItems, which would otherwise make kStyle exist. Only a new window
    // gets IOS11 (index 1) selected, while the item lists are set again on every call. The result
    // tells callers whether to run statusBarWindowCreated.
    const bool creating = !form.contains(kStyle);
    form.setItems(kStyle, {QStringLiteral("IOS10"), QStringLiteral("IOS11")});
    if (creating)
        form.setSelectedIndex(kStyle, 1);
    form.setItems(kSignalMode, {QStringLiteral("E"), QStringLiteral("G"), QStringLiteral("3G"),
                                QStringLiteral("4G"), QStringLiteral("wifi"), QStringLiteral("无")});
    form.setItems(kCarrier,
                  {QStringLiteral("中国移动"), QStringLiteral("中国联通"), QStringLiteral("中国电信")});
    form.setItems(kChargeMode, {QStringLiteral("未充电"), QStringLiteral("在充电"),
                                QStringLiteral("低电量未充电"), QStringLiteral("低电量在充电")});
    form.setRange(kBattery, 0, 100);
    form.declare({kStrength, kHour, kMinute, kCustomTime, kLoading, kBatteryLabel, kShowPercent, kBluetooth,
                  kAlarm, kNavigation, kLock, kDoNotDisturb});
    return creating;
}

void statusBarStyleChanged(core::Form& form, core::StatusBarSettings& settings)
{
    const int style = form.selectedIndex(kStyle);
    // iOS 10 lists six strengths and iOS 11 four. The selection is by index, so the same
    // signalStrength is selected from whichever list is shown, and an index past its end selects
    // nothing.
    const QStringList items =
        style == 0
            ? QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                          QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}
            : QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    form.setItems(kStrength, items);
    selectIndex(form, kStrength, settings.signalStrength);
    settings.style = style;
}

void statusBarWindowCreated(core::Form& form, core::StatusBarSettings& settings, const core::Clock& clock)
{
    // The style runs first so that the strength list matches the style before the index bindings,
    // which include kStrength again, select from it.
    statusBarStyleChanged(form, settings);
    for (const IndexBinding& binding : kIndices)
        selectIndex(form, binding.control, settings.*binding.field);
    for (const CheckBinding& binding : kChecks)
        form.setChecked(binding.control, settings.*binding.field);
    // A carrier not in the list gets index -1, but its text is still set, so a typed carrier is
    // shown.
    form.setSelectedIndex(kCarrier, static_cast<int>(form.items(kCarrier).indexOf(settings.carrier)));
    form.setText(kCarrier, settings.carrier);
    form.setValue(kBattery, settings.batteryLevel);
    statusBarSliderMoved(form, settings);

    // A time of the form "H:MM" (two parts) keeps the custom check box as it is. Any other time
    // turns custom time off, so the hour and minute come from the clock and are written back into
    // settings.time.
    const QStringList parts = settings.time.split(QLatin1Char(':'));
    if (parts.size() == 2) {
        form.setText(kHour, parts[0]);
        form.setText(kMinute, parts[1]);
        const bool custom = form.checked(kCustomTime);
        form.setEnabled(kHour, custom);
        form.setEnabled(kMinute, custom);
    } else {
        form.setChecked(kCustomTime, false);
        statusBarCustomTimeToggled(form, settings, clock);
    }
}

void statusBarWindowShowsRecord(core::Form& form, core::StatusBarSettings& settings, const core::Clock& clock)
{
    declareStatusBarWindow(form);
    // A style outside the item list falls back to index 1.
    const bool known = settings.style >= 0 && settings.style < form.items(kStyle).size();
    form.setSelectedIndex(kStyle, known ? settings.style : 1);
    statusBarWindowCreated(form, settings, clock);
}

void statusBarCustomTimeToggled(core::Form& form, core::StatusBarSettings& settings, const core::Clock& clock)
{
    const bool custom = form.checked(kCustomTime);
    // Without custom time, the fields show the clock, with the minute padded to two digits and the
    // hour not (9:05), and that time is written to settings. Hour and minute are editable only
    // when custom time is on.
    if (!custom) {
        const QTime now = clock.now().time();
        form.setText(kHour, QString::number(now.hour()));
        form.setText(kMinute, QStringLiteral("%1").arg(now.minute(), 2, 10, QLatin1Char('0')));
        statusBarTimeEdited(form, settings);
    }
    form.setEnabled(kHour, custom);
    form.setEnabled(kMinute, custom);
}

void statusBarTimeEdited(const core::Form& form, core::StatusBarSettings& settings)
{
    // The two fields are joined as typed, with no check.
    settings.time = form.text(kHour) + QLatin1Char(':') + form.text(kMinute);
}

void statusBarSliderMoved(core::Form& form, core::StatusBarSettings& settings)
{
    const int level = form.value(kBattery);
    form.setText(kBatteryLabel, QString::number(level) + QLatin1Char('%'));
    settings.batteryLevel = level;
}

void statusBarControlChanged(const core::Form& form, core::StatusBarSettings& settings, const QString& name)
{
    // The check-box and index tables are searched first, then the names handled one by one. The
    // carrier is stored as its text, not its index, so a typed carrier survives.
    for (const CheckBinding& binding : kChecks) {
        if (binding.control == name)
            settings.*binding.field = form.checked(name);
    }
    for (const IndexBinding& binding : kIndices) {
        if (binding.control == name)
            settings.*binding.field = form.selectedIndex(name);
    }
    if (name == kStyle)
        settings.style = form.selectedIndex(kStyle);
    else if (name == kCarrier)
        settings.carrier = form.text(kCarrier);
    else if (name == kBattery)
        settings.batteryLevel = form.value(kBattery);
    else if (name == kHour || name == kMinute)
        statusBarTimeEdited(form, settings);
}

void statusBarWindowClosing(const core::Form& form, core::StatusBarSettings& settings)
{
    // kHour stands for both time fields, since statusBarTimeEdited reads hour and minute together.
    // Between them the loops store every bound control into settings.
    for (const QString& name : {kStyle, kCarrier, kBattery, kHour})
        statusBarControlChanged(form, settings, name);
    for (const CheckBinding& binding : kChecks)
        statusBarControlChanged(form, settings, binding.control);
    for (const IndexBinding& binding : kIndices)
        statusBarControlChanged(form, settings, binding.control);
}

void randomizeStatusBar(core::Form& form, core::StatusBarSettings& settings, core::Random& random,
                        const core::Clock& clock)
{
    // The carrier is chosen only when the list has items, and its text is set to match. The
    // strength is random among the items the current style shows.
    const QStringList carriers = form.items(kCarrier);
    if (!carriers.isEmpty()) {
        const int carrier = randomIndex(random, form, kCarrier);
        form.setSelectedIndex(kCarrier, carrier);
        form.setText(kCarrier, carriers.at(carrier));
    }
    selectIndex(form, kStrength, randomIndex(random, form, kStrength));
    const core::Control& slider = form.control(kBattery);
    // A random level within the slider's own range.
    form.setValue(kBattery, random.between(slider.minimum, slider.maximum));
    // Six flags get random states; kLoading is not among them and keeps its state.
    for (const QString& flag : {kShowPercent, kBluetooth, kAlarm, kNavigation, kLock, kDoNotDisturb})
        form.setChecked(flag, randomFlag(random));
    selectIndex(form, kChargeMode, randomIndex(random, form, kChargeMode));
    // Turning custom time off puts the clock's time in the fields. Of the settings, this call
    // writes only the time and statusBarSliderMoved the battery; every other random choice lives
    // on the Form until statusBarWindowClosing copies it.
    form.setChecked(kCustomTime, false);
    statusBarCustomTimeToggled(form, settings, clock);
    statusBarSliderMoved(form, settings);
}

void loadStatusBarAtPageSwitch(const core::SettingsStore& store, core::Form& form,
                               core::StatusBarSettings& settings, core::Random& random,
                               const core::Clock& clock)
{
    // The first call declares the window and shows the current settings in it.
    if (declareStatusBarWindow(form))
        statusBarWindowCreated(form, settings, clock);
    // Stored settings are loaded, and the slider and its label are brought to their battery level.
    // Otherwise the Form is randomized and its choices are copied into settings.
    if (hasStoredStatusBar(store)) {
        loadStatusBarSettings(store, settings);
        form.setValue(kBattery, settings.batteryLevel);
        statusBarSliderMoved(form, settings);
    } else {
        randomizeStatusBar(form, settings, random, clock);
        statusBarWindowClosing(form, settings);
    }
    // Runs last so that the window shows the settings as they now stand, whichever branch set
    // them.
    statusBarWindowCreated(form, settings, clock);
}

} // namespace kelvora::screen
