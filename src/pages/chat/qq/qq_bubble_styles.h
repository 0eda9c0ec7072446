// The QQ-style chat's bubble styles: one text table of names, text colours and voice-icon
// variants, read row by row.
#pragma once

#include "draw/colour.h"

#include <QString>
#include <QStringList>

namespace kelvora::pages::qq {

// The table: rows by line breaks, fields by commas — name, text colour in the owner's
// bubbles, in the other side's (0x00BBGGRR), voice-icon variant in the owner's voice
// bubbles, in the other side's.
inline const QString kBubbleStyleTable = QStringLiteral(
    "普通气泡,16777215,0,1,3\r\n贱是一种态度,0,0,2,2\r\n四叶草[新],4628943,4628943,5,5\r\nM的制杖,0,0,2,2\r\n"
    "美国队长,0,0,2,2");

} // namespace kelvora::pages::qq

namespace kelvora::pages {

inline constexpr int kQqBubbleStyleCount = 5;

// The style names in row order, as the style combo boxes list them.
QStringList qqBubbleStyleNames();

// Field `column` + 1 of row `row` (1-based) as a number: columns 1 and 2 are the text
// colours ("me", the other side), 3 and 4 the voice-icon variants. A row or field outside
// the table reads as 0.
unsigned qqBubbleStyleField(int row, int column);

// The text colour of `sender`'s bubbles in style `row`, made opaque.
draw::Argb qqBubbleTextColour(int row, int sender);
// The voice-icon variant of `sender`'s voice bubbles in style `row`.
int qqVoiceIconVariant(int row, int sender);

} // namespace kelvora::pages
