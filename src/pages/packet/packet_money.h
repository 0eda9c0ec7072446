// The red-packet pages' sums: amounts typed as text added up in single precision, as the
// editors always did, and a number written back as money text.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvora::pages::packet {

// The amount text read as a number; surrounding spaces are ignored, anything else reads as 0.
double amountValue(const QString& amount);

// The amounts added one after another into a single-precision total starting at 0.
float sumAmounts(const QStringList& amounts);

// `value` as money text without thousands separators: two decimals at most, ".00" when whole
// ("2.5", "12.00").
QString moneyText(double value);

} // namespace kelvora::pages::packet
