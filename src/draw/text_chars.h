// Counting and cutting editor texts by characters, as the pages shorten titles.
#pragma once

#include <QString>

namespace kelvora::draw {

// The first `n` characters of `text`. A surrogate pair counts as one character and is never
// split. Control characters (codes below 32, and 127) are dropped and not counted, so "a\r\nb"
// with n = 2 gives "ab". Gives an empty text for n <= 0.
QString leftChars(const QString& text, int n);

// The length of `text` in UTF-16 units (a surrogate pair counts two), the unit that character
// positions of text measurement use.
int wideLength(const QString& text);

} // namespace kelvora::draw
