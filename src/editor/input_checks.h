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

// What a field that feeds the picture holds. Each page lists its fields of these kinds in one
// table (its module's `fieldChecks`); the editor checks them when a field is left and the scene
// reader refuses a scene that holds a value the editor would refuse.
enum class FieldKind {
    Amount,       // money without a sign: "88", "0.01"
    SignedAmount, // money with an optional + or - in front: a bill's "+520.00" or "-12.50"
    Count,        // a whole number from the check's minimum to its maximum
    Year,         // a year 1970..2099
    Time,         // a time of day: "9:41", "12:00:00"
    DateTime,     // one or more dates and times among words: "2017-01-05 09:05", "预计 01-05 09:05 之前"
};

struct FieldCheck {
    const QString* control = nullptr; // the control's name
    FieldKind kind = FieldKind::Amount;
    const char16_t* label = nullptr; // the field's caption in the editor, which the message names
    int minimum = 0;                 // Count only
    int maximum = 99999;
};

// The message the editor shows for `text` in the field, or nothing when it is good. Empty text
// is good: the page draws the field blank (or zero) until it is filled.
std::optional<QString> checkField(const FieldCheck& check, const QString& text);
// What the field must hold, as the scene reader says it: "expected an amount".
QString expectedValue(const FieldCheck& check);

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
