// The status-bar settings: the "header" keys, and the settings window's logic on its controls.
#include "core/clock.h"
#include "core/form.h"
#include "core/random.h"
#include "core/settings_store.h"
#include "core/text_limits.h"
#include "screen/status_bar_editor.h"
#include "screen/status_bar_settings_io.h"

#include <gtest/gtest.h>

namespace kelvora::screen {
namespace {

using namespace window5;

// The fixed clock makes every time taken from the clock come out as 9:05, which is written "9:05"
// with no leading zero on the hour.
const core::FixedClock kAtFivepast9(QDateTime(QDate(2017, 9, 1), QTime(9, 5)));

// Every field is moved off its default (style 0 against the default of 1), so any round trip that
// drops a field shows it.
core::StatusBarSettings everyFieldSet()
{
    core::StatusBarSettings settings;
    settings.style = 0;
    settings.signalStrength = 3;
    settings.signalMode = 4;
    settings.carrier = QStringLiteral("中国联通");
    settings.time = QStringLiteral("21:47");
    settings.loading = true;
    settings.batteryLevel = 64;
    settings.chargeMode = 2;
    settings.showPercent = true;
    settings.bluetooth = true;
    settings.alarm = false;
    settings.navigation = true;
    settings.lock = false;
    settings.doNotDisturb = true;
    return settings;
}

TEST(StatusBarSettingsIo, SavedKeysReadBackExceptTheStyle)
{
    core::SettingsStore store;
    const core::StatusBarSettings saved = everyFieldSet();
    // Thirteen entries are written: each of the 14 fields set here except style. Booleans are
    // stored as "1" or "0" and numbers as decimal text.
    saveStatusBarSettings(store, saved);
    ASSERT_EQ(store.sections().size(), 1u);
    EXPECT_EQ(store.sections().front().entries.size(), 13u);
    EXPECT_EQ(store.read(kStatusBarSection, QStringLiteral("勿打扰")), QStringLiteral("1"));
    EXPECT_EQ(store.read(kStatusBarSection, QStringLiteral("锁定")), QStringLiteral("0"));
    EXPECT_EQ(store.read(kStatusBarSection, QStringLiteral("电池模式")), QStringLiteral("2"));

    core::SettingsStore reread;
    // The settings are serialized and parsed again, so loading goes through the stored text form.
    ASSERT_TRUE(reread.parse(store.serialize()));
    core::StatusBarSettings loaded; // style 1: not stored, so it stays
    loadStatusBarSettings(reread, loaded);
    core::StatusBarSettings expected = saved;
    expected.style = 1;
    EXPECT_EQ(loaded, expected);
}

TEST(StatusBarSettingsIo, MissingOrUnreadableValuesReadAsZeroAndFalse)
{
    core::SettingsStore store;
    // Only four keys are present. The time "8:00" is taken as it is, "lots" reads as 0, "true" is
    // not "1" and so reads as false, and "1" reads as true. Every absent key resets its field to
    // zero, empty or false, overwriting the values from everyFieldSet.
    store.write(kStatusBarSection, QStringLiteral("时间"), QStringLiteral("8:00"));
    store.write(kStatusBarSection, QStringLiteral("电量"), QStringLiteral("lots"));
    store.write(kStatusBarSection, QStringLiteral("蓝牙"), QStringLiteral("true"));
    store.write(kStatusBarSection, QStringLiteral("闹钟"), QStringLiteral("1"));
    core::StatusBarSettings settings = everyFieldSet();
    loadStatusBarSettings(store, settings);
    EXPECT_EQ(settings.time, QStringLiteral("8:00"));
    EXPECT_EQ(settings.batteryLevel, 0);
    EXPECT_EQ(settings.signalStrength, 0);
    EXPECT_TRUE(settings.carrier.isEmpty());
    EXPECT_FALSE(settings.bluetooth);
    EXPECT_TRUE(settings.alarm);
    EXPECT_FALSE(settings.doNotDisturb);
}

// A damaged file's values take the defaults, and the next save writes the defaults, not the
// damage.
TEST(StatusBarSettingsIo, OutOfRangeNumbersAndEndlessTextsReadAsDefaultsAndAreNotWrittenBack)
{
    core::SettingsStore store;
    const QString endless(core::kMaxTextLength + 1, u'x');
    // The stored values are 101 (above 100), -1 (below 0), 6 (past the signal-mode range), a
    // number too large for an int, and a text one character over kMaxTextLength. Each must load as
    // the default while the valid time is kept.
    store.write(kStatusBarSection, QStringLiteral("电量"), QStringLiteral("101"));
    store.write(kStatusBarSection, QStringLiteral("信号强度"), QStringLiteral("-1"));
    store.write(kStatusBarSection, QStringLiteral("信号模式"), QStringLiteral("6"));
    store.write(kStatusBarSection, QStringLiteral("电池模式"), QStringLiteral("99999999999"));
    store.write(kStatusBarSection, QStringLiteral("运营商"), endless);
    store.write(kStatusBarSection, QStringLiteral("时间"), QStringLiteral("9:41"));
    core::StatusBarSettings settings = everyFieldSet();
    loadStatusBarSettings(store, settings);
    const core::StatusBarSettings defaults;
    EXPECT_EQ(settings.batteryLevel, defaults.batteryLevel);
    EXPECT_EQ(settings.signalStrength, defaults.signalStrength);
    EXPECT_EQ(settings.signalMode, defaults.signalMode);
    EXPECT_EQ(settings.chargeMode, defaults.chargeMode);
    EXPECT_EQ(settings.carrier, defaults.carrier);
    EXPECT_EQ(settings.time, QStringLiteral("9:41"));

    // Saving right after that load writes the defaults, not the damaged values that were read.
    saveStatusBarSettings(store, settings);
    EXPECT_EQ(store.read(kStatusBarSection, QStringLiteral("电量")), QString::number(defaults.batteryLevel));
    EXPECT_EQ(store.read(kStatusBarSection, QStringLiteral("运营商")), defaults.carrier);
}

class StatusBarWindow : public testing::Test {
protected:
    // Each test starts from a form that declareStatusBarWindow has given the window's controls.
    StatusBarWindow() { declareStatusBarWindow(form); }

    core::Form form;
    core::StatusBarSettings settings;
};

TEST_F(StatusBarWindow, UncheckingCustomTimeTakesTheClockWithoutLeadingZero)
{
    // Checking custom time enables the hour field. Unchecking it then takes 9:05 from the clock,
    // fills hour "9" and minute "05" and disables both.
    form.setChecked(kCustomTime, true);
    statusBarCustomTimeToggled(form, settings, kAtFivepast9);
    EXPECT_TRUE(form.enabled(kHour));

    form.setChecked(kCustomTime, false);
    statusBarCustomTimeToggled(form, settings, kAtFivepast9);
    EXPECT_EQ(form.text(kHour), QStringLiteral("9"));
    EXPECT_EQ(form.text(kMinute), QStringLiteral("05"));
    EXPECT_EQ(settings.time, QStringLiteral("9:05"));
    EXPECT_FALSE(form.enabled(kHour));
    EXPECT_FALSE(form.enabled(kMinute));

    // Typed text is taken as it is.
    form.setText(kHour, QStringLiteral("09"));
    // statusBarTimeEdited joins the hour and minute texts with a colon as typed, so "09" and "05"
    // give "09:05".
    statusBarTimeEdited(form, settings);
    EXPECT_EQ(settings.time, QStringLiteral("09:05"));
}

TEST_F(StatusBarWindow, StrengthItemsFollowTheStyle)
{
    // With strength 5, style 0 offers six items, so index 5 can be selected. Style 1 offers four,
    // so index 5 has no item, yet settings still keep 5.
    settings.signalStrength = 5;
    form.setSelectedIndex(kStyle, 0);
    statusBarStyleChanged(form, settings);
    EXPECT_EQ(form.items(kStrength).size(), 6);
    EXPECT_EQ(form.selectedIndex(kStrength), 5);
    EXPECT_EQ(settings.style, 0);

    form.setSelectedIndex(kStyle, 1);
    statusBarStyleChanged(form, settings);
    EXPECT_EQ(form.items(kStrength), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(form.selectedIndex(kStrength), -1); // no fifth picture: nothing selected
    EXPECT_EQ(settings.style, 1);
    EXPECT_EQ(settings.signalStrength, 5);
}

TEST_F(StatusBarWindow, FillingAndClosingRoundTripTheRecord)
{
    const core::StatusBarSettings original = everyFieldSet();
    settings = original;
    form.setSelectedIndex(kStyle, 0);
    // Creating the window fills the controls from settings: hour 21 and minute 47 from "21:47",
    // and the label "64%" from a battery level of 64.
    statusBarWindowCreated(form, settings, kAtFivepast9);
    EXPECT_EQ(form.text(kHour), QStringLiteral("21"));
    EXPECT_EQ(form.text(kMinute), QStringLiteral("47"));
    EXPECT_EQ(form.text(kBatteryLabel), QStringLiteral("64%"));
    EXPECT_TRUE(form.checked(kNavigation));

    core::StatusBarSettings closed;
    // Closing reads every control back into a blank record, which must equal the original, style 0
    // included through kStyle.
    statusBarWindowClosing(form, closed);
    EXPECT_EQ(closed, original);

    // A time that is not hour:minute switches to the clock.
    settings.time = QStringLiteral("noon");
    // "noon" is not hour:minute, so creating the window unchecks custom time and writes the
    // clock's "9:05" into settings.
    form.setChecked(kCustomTime, true);
    statusBarWindowCreated(form, settings, kAtFivepast9);
    EXPECT_FALSE(form.checked(kCustomTime));
    EXPECT_EQ(settings.time, QStringLiteral("9:05"));
}

// Shown again for another record (a scene opened, a step undone), the window takes every
// field from it, its style included, so closing it gives that record back.
TEST_F(StatusBarWindow, ShowingARecordTakesEveryFieldFromIt)
{
    // Both styles are tried, so the window must take style from the record rather than keep one of
    // its own.
    for (const int style : {0, 1}) {
        core::StatusBarSettings record = everyFieldSet();
        record.style = style;
        settings = record;
        statusBarWindowShowsRecord(form, settings, kAtFivepast9);
        EXPECT_EQ(settings, record);
        EXPECT_EQ(form.selectedIndex(kStyle), style);
        core::StatusBarSettings closed;
        statusBarWindowClosing(form, closed);
        EXPECT_EQ(closed, record) << "style " << style;
    }
}

TEST_F(StatusBarWindow, EachControlWritesOnlyItsField)
{
    const core::StatusBarSettings before = everyFieldSet();
    settings = before;
    form.setChecked(kAlarm, true);
    // Changing the alarm alone must alter only settings.alarm, leaving the other 13 fields as
    // before.
    statusBarControlChanged(form, settings, kAlarm);
    core::StatusBarSettings expected = before;
    expected.alarm = true;
    EXPECT_EQ(settings, expected);

    form.setValue(kBattery, 140); // the slider keeps to 0..100
    // The form's value of 140 is clamped, so settings and the label both come out at 100.
    statusBarSliderMoved(form, settings);
    EXPECT_EQ(settings.batteryLevel, 100);
    EXPECT_EQ(form.text(kBatteryLabel), QStringLiteral("100%"));
}

TEST_F(StatusBarWindow, RandomFillStaysWithinTheControlsChoices)
{
    // Creating the window first gives the controls their items. Seed 11 makes the 20 fills
    // repeatable, and closing after each fill reads the form back into settings.
    statusBarWindowCreated(form, settings, kAtFivepast9);
    core::Random random(11);
    for (int run = 0; run < 20; ++run) {
        randomizeStatusBar(form, settings, random, kAtFivepast9);
        statusBarWindowClosing(form, settings);
        // The carrier must come from the combo's own items, and the level and charge mode must
        // stay within 0..100 and 0..3.
        EXPECT_TRUE(form.items(kCarrier).contains(settings.carrier));
        EXPECT_GE(settings.signalStrength, 0);
        EXPECT_LT(settings.signalStrength, 4); // iOS 11 items
        EXPECT_GE(settings.batteryLevel, 0);
        EXPECT_LE(settings.batteryLevel, 100);
        EXPECT_GE(settings.chargeMode, 0);
        EXPECT_LE(settings.chargeMode, 3);
        EXPECT_EQ(settings.time, QStringLiteral("9:05"));
        EXPECT_EQ(form.text(kBatteryLabel), QString::number(settings.batteryLevel) + QLatin1Char('%'));
    }
}

TEST(StatusBarPageSwitch, StoredOptionsAreLoadedElseMadeUp)
{
    // Both blocks draw from the one seed-3 generator.
    core::Random random(3);
    {
        core::SettingsStore store;
        saveStatusBarSettings(store, everyFieldSet());
        // Overwriting the saved battery with 150 puts it out of range, so it loads as 0. The
        // stored signal strength of 3 becomes the strength combo's selected index.
        store.write(kStatusBarSection, QStringLiteral("电量"), QStringLiteral("150"));
        core::Form form;
        core::StatusBarSettings settings;
        loadStatusBarAtPageSwitch(store, form, settings, random, kAtFivepast9);
        EXPECT_EQ(settings.time, QStringLiteral("21:47"));
        EXPECT_EQ(settings.batteryLevel, 0); // out of range: the default
        EXPECT_EQ(settings.style, 1);        // every run starts in the iOS 11 style
        EXPECT_EQ(form.text(kCarrier), QStringLiteral("中国联通"));
        EXPECT_EQ(form.selectedIndex(kStrength), 3);
    }
    {
        // With an empty store, the values are made up: the carrier comes from the combo's items
        // and the combo shows it, and the time comes from the clock.
        core::SettingsStore store;
        core::Form form;
        core::StatusBarSettings settings;
        loadStatusBarAtPageSwitch(store, form, settings, random, kAtFivepast9);
        EXPECT_EQ(settings.time, QStringLiteral("9:05"));
        EXPECT_TRUE(form.items(kCarrier).contains(settings.carrier));
        EXPECT_EQ(form.text(kCarrier), settings.carrier);
    }
}

} // namespace
} // namespace kelvora::screen
