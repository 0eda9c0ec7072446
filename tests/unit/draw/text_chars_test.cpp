// leftChars counts characters and drops control characters; wideLength counts UTF-16 units.
#include "draw/text_chars.h"

#include <gtest/gtest.h>

namespace kelvora::draw {
namespace {

struct CharsCase {
    QString text;
    int n;
    QString left;   // leftChars(text, n)
    int wideLength; // wideLength(text)
};

class TextChars : public testing::TestWithParam<CharsCase> {};

TEST_P(TextChars, CutsByCharactersAndMeasuresInUnits)
{
    const CharsCase& c = GetParam();
    EXPECT_EQ(leftChars(c.text, c.n), c.left) << c.text.toStdString() << " n=" << c.n;
    EXPECT_EQ(wideLength(c.text), c.wideLength) << c.text.toStdString();
}

const QString kEmoji = QString::fromUtf8("😀"); // one character, two UTF-16 units

INSTANTIATE_TEST_SUITE_P(
    Texts, TextChars,
    testing::Values(CharsCase{"a\r\nb", 2, "ab", 4},
                    CharsCase{QStringLiteral("\tx") + QChar(127) + u'y' + QChar(0), 5, "xy", 5},
                    CharsCase{"abc", 2, "ab", 3}, CharsCase{"abc", 10, "abc", 3}, CharsCase{"abc", 0, "", 3},
                    CharsCase{"abc", -1, "", 3}, CharsCase{"", 3, "", 0}, CharsCase{"中文字", 2, "中文", 3},
                    // A surrogate pair is one character and is never split.
                    CharsCase{kEmoji + u'x', 1, kEmoji, 3},
                    CharsCase{u'a' + kEmoji + u'b', 2, u'a' + kEmoji, 4},
                    // A lone surrogate counts as a character of its own.
                    CharsCase{QStringLiteral("a") + QChar(0xD800) + u'b', 2,
                              QStringLiteral("a") + QChar(0xD800), 3}));

} // namespace
} // namespace kelvora::draw
