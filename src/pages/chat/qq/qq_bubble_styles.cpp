// Reading the QQ-style chat's bubble style table.
#include "pages/chat/qq/qq_bubble_styles.h"

namespace kelvora::pages {

namespace {

QStringList styleRow(int row)
{
    // The table is split on CRLF on every call; row 1 is the first line.
    const QStringList rows = qq::kBubbleStyleTable.split(QStringLiteral("\r\n"));
    // A row outside 1 to the row count gives an empty list, so every field of it reads as empty
    // text and then 0.
    return row >= 1 && row <= rows.size() ? rows.at(row - 1).split(QLatin1Char(',')) : QStringList();
}

} // namespace

QStringList qqBubbleStyleNames()
{
    QStringList names;
    for (int row = 1; row <= kQqBubbleStyleCount; ++row)
        names.append(styleRow(row).value(0));
    return names;
}

unsigned qqBubbleStyleField(int row, int column)
{
    return styleRow(row).value(column).toUInt();
}

draw::Argb qqBubbleTextColour(int row, int sender)
{
    // Column 1 for the owner, 2 for anyone else: row 1, sender 1 reads 16777215.
    return draw::makeArgb(qqBubbleStyleField(row, sender == 1 ? 1 : 2));
}

int qqVoiceIconVariant(int row, int sender)
{
    // Columns 3 and 4: row 3 gives variant 5 for either sender.
    return static_cast<int>(qqBubbleStyleField(row, sender == 1 ? 3 : 4));
}

} // namespace kelvora::pages
