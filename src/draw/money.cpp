// Money amounts as the pages print them.
#include "draw/money.h"

#include <cmath>

namespace kelvora::draw {

namespace {

// The rounded amount in its shortest decimal form: "12.50" becomes "12.5", "12.00" "12".
QString shortestTwoDecimals(double value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    // An amount that rounds to zero from below must not print as "-0".
    if (text == u"-0")
        text = QStringLiteral("0");
    return text;
}

// "1234567" → "1,234,567". Only digits are grouped: the sign stays in front of the first
// group, so "-123" never becomes "-,123".
QString groupThousands(const QString& integerPart)
{
    const bool negative = integerPart.startsWith(u'-');
    const QString digits = negative ? integerPart.mid(1) : integerPart;
    const qsizetype lead = digits.size() % 3;
    QString grouped = digits.left(lead);
    for (qsizetype at = lead; at < digits.size(); at += 3) {
        if (!grouped.isEmpty())
            grouped += u',';
        grouped += digits.mid(at, 3);
    }
    return negative ? u'-' + grouped : grouped;
}

} // namespace

QString formatMoney(const QString& amount, bool thousandsSeparators)
{
    bool ok = false;
    double value = amount.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        value = 0;
    const QString text = shortestTwoDecimals(value);
    const qsizetype point = text.indexOf(u'.');
    QString integerPart = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QStringLiteral("00") : text.mid(point + 1);
    if (thousandsSeparators)
        integerPart = groupThousands(integerPart);
    return integerPart + u'.' + fraction;
}

} // namespace kelvora::draw
