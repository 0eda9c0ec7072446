// Time stamps written by the editors' time buttons.
#include "editor/time_stamps.h"

namespace kelvora::editor {

namespace {

constexpr int kMinReceiptDelaySeconds = 30;
constexpr int kMaxReceiptDelaySeconds = 90;
constexpr qint64 kArrivalDelaySeconds = 2 * 60 * 60;

QString twoDigits(int field)
{
    // Pads to width two with '0': 5 gives "05"; a wider value is not cut.
    return QStringLiteral("%1").arg(field, 2, 10, QLatin1Char('0'));
}

// "01-05 09:05"
QString monthDayHourMinute(const QDateTime& when)
{
    const QDate date = when.date();
    const QTime time = when.time();
    return twoDigits(date.month()) + u'-' + twoDigits(date.day()) + u' ' + twoDigits(time.hour()) + u':' +
           twoDigits(time.minute());
}

} // namespace

QString fullStamp(const QDateTime& when)
{
    return QString::number(when.date().year()) + u'-' + monthDayHourMinute(when);
}

QString fullStampWithSeconds(const QDateTime& when)
{
    return fullStamp(when) + u':' + twoDigits(when.time().second());
}

QString shortStamp(const QDateTime& when)
{
    return monthDayHourMinute(when);
}

QString expectedArrival(const QDateTime& when)
{
    return QStringLiteral("预计 ") + shortStamp(when) + QStringLiteral(" 之前");
}

TransferReceiptTimes transferReceiptTimes(const QDateTime& now, int delaySeconds)
{
    // addSecs carries into the next minute, hour or day: now 23:59:30 with a 45-second delay gives
    // a receipt at 00:00:15 of the next day.
    return {fullStampWithSeconds(now), fullStampWithSeconds(now.addSecs(delaySeconds))};
}

TransferReceiptTimes transferReceiptTimes(const core::Clock& clock, core::Random& random)
{
    const QDateTime now = clock.now();
    // Both stamps derive from this one reading, so they differ by exactly the drawn delay.
    return transferReceiptTimes(now, random.between(kMinReceiptDelaySeconds, kMaxReceiptDelaySeconds));
}

ArrivalTimes arrivalTimes(const QDateTime& now)
{
    const QString stamp = shortStamp(now);
    // The stamp is computed once and used for payment and processing. The arrival is two hours on
    // and may fall on the next day: 23:30 on 01-05 gives "预计 01-06 01:30 之前".
    return {stamp, stamp, expectedArrival(now.addSecs(kArrivalDelaySeconds))};
}

ArrivalTimes arrivalTimes(const core::Clock& clock)
{
    return arrivalTimes(clock.now());
}

} // namespace kelvora::editor
