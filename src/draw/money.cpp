// Money amounts as the pages print them.
#include "draw/money.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>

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

// A text of digits with an optional sign and point ("-12.345", ".5", "7.") rounded to two
// decimals in decimal arithmetic, half away from zero, in its shortest form; nullopt for any
// other text. A double holds only about 16 digits: "99999999999999.99" read as one would
// round to "99999999999999.98".
std::optional<QString> roundedDecimalText(const QString& text)
{
    static const QRegularExpression plain(QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?$"));
    const QRegularExpressionMatch match = plain.match(text);
    if (!match.hasMatch() || (match.capturedLength(2) == 0 && match.capturedLength(3) == 0))
        return std::nullopt;
    const QString fraction = match.captured(3);
    // The amount in cents, as digits.
    QString cents = match.captured(2) + (fraction + QStringLiteral("00")).left(2);
    if (fraction.size() > 2 && fraction.at(2) >= u'5') {
        qsizetype at = cents.size() - 1;
        for (; at >= 0 && cents.at(at) == u'9'; --at)
            cents[at] = u'0';
        if (at >= 0)
            cents[at] = QChar(cents.at(at).unicode() + 1);
        else
            cents.prepend(u'1');
    }
    qsizetype leadingZeros = 0;
    while (leadingZeros < cents.size() - 3 && cents.at(leadingZeros) == u'0')
        ++leadingZeros;
    cents = cents.mid(leadingZeros).rightJustified(3, u'0');
    QString whole = cents.left(cents.size() - 2);
    QString decimals = cents.right(2);
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    QString rounded = decimals.isEmpty() ? whole : whole + u'.' + decimals;
    // An amount that rounds to zero has no sign.
    if (match.captured(1) == u"-" && rounded != u"0")
        rounded.prepend(u'-');
    return rounded;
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
    const QString trimmed = amount.trimmed();
    QString text;
    if (const auto decimal = roundedDecimalText(trimmed)) {
        text = *decimal;
    } else {
        bool ok = false;
        double value = trimmed.toDouble(&ok);
        if (!ok || !std::isfinite(value))
            value = 0;
        text = shortestTwoDecimals(value);
    }
    const qsizetype point = text.indexOf(u'.');
    QString integerPart = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QStringLiteral("00") : text.mid(point + 1);
    if (thousandsSeparators)
        integerPart = groupThousands(integerPart);
    return integerPart + u'.' + fraction;
}

QString formatCents(const QString& amount)
{
    QString text = formatMoney(amount, false);
    if (text.size() - text.indexOf(u'.') == 2) // one decimal
        text += u'0';
    return text;
}

} // namespace kelvora::draw
