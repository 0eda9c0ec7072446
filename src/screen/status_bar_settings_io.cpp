// The "header" keys of the status bar, one table for both directions.
#include "screen/status_bar_settings_io.h"

#include "core/text_limits.h"

namespace kelvora::screen {

namespace {

using Settings = core::StatusBarSettings;

// One key of the section: exactly one of the three fields is set; a number has its range.
// In the order the section is written.
struct Key {
    const char16_t* name;
    QString Settings::*text = nullptr;
    int Settings::*number = nullptr;
    bool Settings::*flag = nullptr;
    int low = 0;
    int high = 0;
};

const Key kKeys[] = {
    {u"时间", &Settings::time},
    {u"电量", nullptr, &Settings::batteryLevel, nullptr, 0, 100},
    {u"蓝牙", nullptr, nullptr, &Settings::bluetooth},
    {u"闹钟", nullptr, nullptr, &Settings::alarm},
    {u"导航", nullptr, nullptr, &Settings::navigation},
    {u"锁定", nullptr, nullptr, &Settings::lock},
    {u"运营商", &Settings::carrier},
    {u"勿打扰", nullptr, nullptr, &Settings::doNotDisturb},
    // Dots of the iOS 10 style 0..5 (the iOS 11 style has pictures for 0..3).
    {u"信号强度", nullptr, &Settings::signalStrength, nullptr, 0, 5},
    {u"信号模式", nullptr, &Settings::signalMode, nullptr, 0, 5},
    {u"是否加载", nullptr, nullptr, &Settings::loading},
    {u"电池模式", nullptr, &Settings::chargeMode, nullptr, 0, 3},
    {u"是否显示电量", nullptr, nullptr, &Settings::showPercent},
};

// A value the options cannot take (no number, out of range, an endless text) reads as the
// option's default, so a damaged file is neither drawn nor written back.
int readNumber(const QString& text, const Key& key, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value >= key.low && value <= key.high ? value : fallback;
}

} // namespace

void loadStatusBarSettings(const core::SettingsStore& store, core::StatusBarSettings& settings)
{
    const Settings defaults;
    for (const Key& key : kKeys) {
        const QString value = store.read(kStatusBarSection, QString::fromUtf16(key.name));
        if (key.text)
            settings.*key.text = value.size() <= core::kMaxTextLength ? value : defaults.*key.text;
        else if (key.number)
            settings.*key.number = readNumber(value, key, defaults.*key.number);
        else
            settings.*key.flag = value == QLatin1String("1");
    }
}

void saveStatusBarSettings(core::SettingsStore& store, const core::StatusBarSettings& settings)
{
    for (const Key& key : kKeys) {
        QString value;
        if (key.text)
            value = settings.*key.text;
        else if (key.number)
            value = QString::number(settings.*key.number);
        else
            value = settings.*key.flag ? QStringLiteral("1") : QStringLiteral("0");
        store.write(kStatusBarSection, QString::fromUtf16(key.name), value);
    }
}

bool hasStoredStatusBar(const core::SettingsStore& store)
{
    return !store.read(kStatusBarSection, QStringLiteral("时间")).isEmpty();
}

} // namespace kelvora::screen
