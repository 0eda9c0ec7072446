// Time stamps written by the editors' time buttons.
#pragma once

#include "core/clock.h"
#include "core/random.h"

#include <QDateTime>
#include <QString>

namespace kelvora::editor {

// "2017-01-05 09:05": the year as it is, the other fields two digits.
QString fullStamp(const QDateTime& when);
// "2017-01-05 09:05:07".
QString fullStampWithSeconds(const QDateTime& when);
// "01-05 09:05".
QString shortStamp(const QDateTime& when);
// "预计 01-05 09:05 之前".
QString expectedArrival(const QDateTime& when);

// The transfer time and the slightly later receipt time of the transfer-receipt editor.
struct TransferReceiptTimes {
    QString transfer; // full stamp with seconds of now
    QString receipt;  // full stamp with seconds of now + the delay
    bool operator==(const TransferReceiptTimes&) const = default;
};
TransferReceiptTimes transferReceiptTimes(const QDateTime& now, int delaySeconds);
// Reads the clock once; the delay is drawn from 30..90 seconds.
TransferReceiptTimes transferReceiptTimes(const core::Clock& clock, core::Random& random);

// The payment, processing and expected-arrival fields of the payment editors.
struct ArrivalTimes {
    QString payment;    // short stamp of now
    QString processing; // the same text
    QString arrival;    // expected arrival of now + 2 hours
    bool operator==(const ArrivalTimes&) const = default;
};
ArrivalTimes arrivalTimes(const QDateTime& now);
// Reads the clock once.
ArrivalTimes arrivalTimes(const core::Clock& clock);

} // namespace kelvora::editor
