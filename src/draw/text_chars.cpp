// Counting and cutting editor texts by characters.
#include "draw/text_chars.h"

namespace kelvora::draw {

namespace {

bool isDroppedControl(char16_t unit)
{
    return unit < 32 || unit == 127;
}

} // namespace

QString leftChars(const QString& text, int n)
{
    QString kept;
    int counted = 0;
    // The loop stops as soon as n characters are kept, so n <= 0 returns an empty text without
    // reading any of it.
    for (qsizetype at = 0; at < text.size() && counted < n; ++at) {
        const QChar unit = text.at(at);
        if (isDroppedControl(unit.unicode()))
            continue;
        kept += unit;
        // The low half is appended with its high half, so a pair counts once toward n; a lone high
        // surrogate counts as one character by itself.
        if (unit.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
            kept += text.at(++at);
        ++counted;
    }
    return kept;
}

int wideLength(const QString& text)
{
    return static_cast<int>(text.size());
}

} // namespace kelvora::draw
