// Money amounts as the pages print them: at most two decimals, optional thousands separators.
#pragma once

#include <QString>

namespace kelvora::draw {

// The amount read as a number, rounded to two decimals and written in its shortest form
// ("12.5" stays "12.5"); a whole amount gets ".00". A plain decimal text is rounded digit by
// digit (half away from zero), so no digit of a long amount is lost to floating point. With
// `thousandsSeparators` the integer digits are grouped by three with ",": "1234" gives "1,234.00", "-1234"
// gives "-1,234.00". A text that is not a number (or is not finite) reads as 0 and gives "0.00". Surrounding
// white space is ignored. Very large amounts are written out in full, never with an exponent.
QString formatMoney(const QString& amount, bool thousandsSeparators);

// formatMoney without separators, always with two decimals ("0.5" gives "0.50"): how the
// red-packet pages print a share or a total.
QString formatCents(const QString& amount);

} // namespace kelvora::draw
