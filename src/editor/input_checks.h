// Checks of what a user typed where a wrong value would draw nonsense (a voice bubble of
// −3 seconds, an amount that is no number). Each returns the message to show, naming the
// field and the values it takes, or nothing when the value is good; the editors show it and
// change nothing.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace kelvora::editor {

// A whole number from `minimum` to `maximum` ("60", not "1.5", "abc" or "61").
std::optional<QString> checkWholeNumber(const QString& text, const QString& field, int minimum, int maximum);
// An amount of money: digits with at most two decimals ("88", "0.01", "1,000.5" is refused).
std::optional<QString> checkAmount(const QString& text, const QString& field);
// A time of day as hours and minutes ("9:41", "21:05").
std::optional<QString> checkTime(const QString& text, const QString& field);
// Text that is not only spaces (empty text is the editors' own "nothing filled" case).
std::optional<QString> checkNotBlank(const QString& text, const QString& field);

// A picture the user chose to be drawn as `field` (an avatar): PNG, JPEG or BMP that decodes,
// whole and within the picture loader's limits (size, shape, decoding cost). A file cut short
// (an interrupted copy or download) would otherwise be drawn with its missing part grey, or
// not at all.
std::optional<QString> checkPicture(const QByteArray& bytes, const QString& field);

// Whether picture bytes hold their whole picture, as the picture loader judges it: a JPEG
// reaches its end marker, a PNG its end chunk, a BMP its last pixel row. Bytes of another
// format count as whole (their decoder decides).
bool isWholePicture(const QByteArray& bytes);

} // namespace kelvora::editor
