// The "header" keys of the status bar, one table for both directions.
#include "screen/status_bar_settings_io.h"

namespace kelvora::screen {

namespace {

using Settings = core::StatusBarSettings;

// One key of the section: exactly one of the three fields is set. In the order the section
// is written.
struct Key {
    const char16_t* name;
    QString Settings::*text = nullptr;
    int Settings::*number = nullptr;
    bool Settings::*flag = nullptr;
};

const Key kKeys[] = {
    {u"时间", &Settings::time},
    {u"电量", nullptr, &Settings::batteryLevel},
    {u"蓝牙", nullptr, nullptr, &Settings::bluetooth},
    {u"闹钟", nullptr, nullptr, &Settings::alarm},
    {u"导航", nullptr, nullptr, &Settings::navigation},
    {u"锁定", nullptr, nullptr, &Settings::lock},
    {u"运营商", &Settings::carrier},
    {u"勿打扰", nullptr, nullptr, &Settings::doNotDisturb},
    {u"信号强度", nullptr, &Settings::signalStrength},
    {u"信号模式", nullptr, &Settings::signalMode},
    {u"是否加载", nullptr, nullptr, &Settings::loading},
    {u"电池模式", nullptr, &Settings::chargeMode},
    {u"是否显示电量", nullptr, nullptr, &Settings::showPercent},
};

int readNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

void loadStatusBarSettings(const core::SettingsStore& store, core::StatusBarSettings& settings)
{
    for (const Key& key : kKeys) {
        const QString value = store.read(kStatusBarSection, QString::fromUtf16(key.name));
        if (key.text)
            settings.*key.text = value;
        else if (key.number)
            settings.*key.number = readNumber(value);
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
