// The red-packet pages' sums.
#include "pages/packet/packet_money.h"

#include "draw/money.h"

#include <cmath>

namespace kelvora::pages::packet {

double amountValue(const QString& amount)
{
    bool ok = false;
    const double value = amount.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

float sumAmounts(const QStringList& amounts)
{
    float total = 0;
    for (const QString& amount : amounts)
        total += static_cast<float>(amountValue(amount));
    return total;
}

QString moneyText(double value)
{
    // All digits, so the rounding to two places is formatMoney's alone.
    return draw::formatMoney(QString::number(value, 'g', 17), false);
}

} // namespace kelvora::pages::packet
