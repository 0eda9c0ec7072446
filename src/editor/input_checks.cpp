// Input checks of the editors.
#include "editor/input_checks.h"

#include "resources/image_loader.h"
#include "resources/picture_structure.h"

#include <QDate>
#include <QRegularExpression>

namespace kelvora::editor {

// Trimming comes first, so " 60 " passes; toInt's flag refuses "1.5" and "abc", and both bounds
// are included: with 0..60, "60" passes and "61" gets the message.
std::optional<QString> checkWholeNumber(const QString& text, const QString& field, int minimum, int maximum)
{
    bool number = false;
    const int value = text.trimmed().toInt(&number);
    if (number && value >= minimum && value <= maximum)
        return std::nullopt;
    return QStringLiteral("“%1”请填写 %2 到 %3 之间的整数。").arg(field).arg(minimum).arg(maximum);
}

std::optional<QString> checkAmount(const QString& text, const QString& field)
{
    // One to twelve digits, then optionally a point and one or two digits: "0.01" passes, while
    // ".5", "5." and "0.001" are refused.
    static const QRegularExpression amount(QStringLiteral(R"(^\d{1,12}(\.\d{1,2})?$)"));
    if (amount.match(text.trimmed()).hasMatch())
        return std::nullopt;
    return QStringLiteral("“%1”请填写金额，只用数字和小数点，最多两位小数（例如 88 或 0.01）。").arg(field);
}

std::optional<QString> checkTime(const QString& text, const QString& field)
{
    // Seconds are optional: the red-packet claim times are written with them ("12:00:00").
    static const QRegularExpression time(QStringLiteral(R"(^([01]?\d|2[0-3]):[0-5]\d(:[0-5]\d)?$)"));
    // Hours take one or two digits up to 23, minutes exactly two: "09:41" passes, "24:00" and
    // "9:5" do not.
    if (time.match(text.trimmed()).hasMatch())
        return std::nullopt;
    return QStringLiteral("“%1”请填写时间，时为 0 到 23，分为 00 到 59（例如 9:41）。").arg(field);
}

std::optional<QString> checkNotBlank(const QString& text, const QString& field)
{
    // Empty text passes, so the message is only for text made entirely of white space.
    if (text.isEmpty() || !text.trimmed().isEmpty())
        return std::nullopt;
    return QStringLiteral("“%1”不能只有空格，请填写内容。").arg(field);
}

namespace {

std::optional<QString> checkSignedAmount(const QString& text, const QString& field)
{
    // The amount pattern with one optional sign in front: "-12.5" passes, "+-1" and "- 1" do not.
    static const QRegularExpression amount(QStringLiteral(R"(^[+-]?\d{1,12}(\.\d{1,2})?$)"));
    if (amount.match(text.trimmed()).hasMatch())
        return std::nullopt;
    return QStringLiteral("“%1”请填写金额，可以在前面加 + 或 -，最多两位小数（例如 +520.00 或 -12.5）。")
        .arg(field);
}

// Every date and time in the text is a real one, and there is at least one: the words around
// them are free ("预计 01-05 09:05 之前", "昨天 12:00"). A date without its year may be 2-29.
bool isDateTimeText(const QString& text)
{
    // A match is either a date or a time. A date is an optional four-digit year ended by "-", "/"
    // or "年", then month and day split by "-", "/" or "月", and an optional "日". A time has one- or
    // two-digit fields. The values themselves are checked below, not by the pattern.
    static const QRegularExpression stamp(QStringLiteral(
        R"((?:(\d{4})[-/年])?(\d{1,2})[-/月](\d{1,2})日?|(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)"));
    // Stays false when no stamp occurs at all, so words alone are refused.
    bool found = false;
    for (const QRegularExpressionMatch& match : stamp.globalMatch(text)) {
        found = true;
        if (match.capturedLength(2) > 0) {
            // A missing year is taken as 2000, a leap year, so "02-29" passes while "02-30" fails
            // QDate::isValid.
            const int year = match.capturedLength(1) > 0 ? match.captured(1).toInt() : 2000;
            if (!QDate::isValid(year, match.captured(2).toInt(), match.captured(3).toInt()))
                return false;
        } else {
            const int seconds = match.capturedLength(6) > 0 ? match.captured(6).toInt() : 0;
            // The pattern lets one-digit minutes and seconds through. Here minutes, and seconds
            // when present, must have exactly two digits and be at most 59, and the hour at most
            // 23: "12:00:00" passes, "12:0:00" and "24:00" fail.
            if (match.captured(4).toInt() > 23 || match.capturedLength(5) != 2 ||
                match.captured(5).toInt() > 59 ||
                (match.capturedLength(6) > 0 && match.capturedLength(6) != 2) || seconds > 59)
                return false;
        }
    }
    return found;
}

} // namespace

std::optional<QString> checkField(const FieldCheck& check, const QString& text)
{
    // Tested before the kind, so every kind, DateTime included, accepts empty text.
    if (text.isEmpty())
        return std::nullopt;
    const QString field = QString::fromUtf16(check.label);
    switch (check.kind) {
    case FieldKind::Amount:
        return checkAmount(text, field);
    case FieldKind::SignedAmount:
        return checkSignedAmount(text, field);
    case FieldKind::Count:
        return checkWholeNumber(text, field, check.minimum, check.maximum);
    case FieldKind::Year:
        return checkWholeNumber(text, field, 1970, 2099);
    case FieldKind::Time:
        return checkTime(text, field);
    case FieldKind::DateTime:
        // DateTime leaves the switch and is checked after it; any value the switch does not name
        // gets the same check and message.
        break;
    }
    if (isDateTimeText(text))
        return std::nullopt;
    return QStringLiteral("“%1”请填写真实的日期或时间，月为 1 到 12，时为 0 到 23，分和秒为 00 到 59"
                          "（例如 2017-01-05 09:05）。")
        .arg(field);
}

QString expectedValue(const FieldCheck& check)
{
    // Mirrors checkField's kinds and, for Count and Year, its bounds, so the scene reader names
    // what the editor would refuse.
    switch (check.kind) {
    case FieldKind::Amount:
        return QStringLiteral("expected an amount");
    case FieldKind::SignedAmount:
        return QStringLiteral("expected an amount, optionally signed");
    case FieldKind::Count:
        return QStringLiteral("expected an integer %1..%2").arg(check.minimum).arg(check.maximum);
    case FieldKind::Year:
        return QStringLiteral("expected a year 1970..2099");
    case FieldKind::Time:
        return QStringLiteral("expected a time of day");
    case FieldKind::DateTime:
        break;
    }
    return QStringLiteral("expected a date or time");
}

bool isWholePicture(const QByteArray& bytes)
{
    // The leading signature alone picks the format.
    const QByteArray format = bytes.startsWith("\xFF\xD8")            ? QByteArrayLiteral("jpeg")
                              : bytes.startsWith("\x89PNG\r\n\x1A\n") ? QByteArrayLiteral("png")
                              : bytes.startsWith("BM")                ? QByteArrayLiteral("bmp")
                                                                      : QByteArray();
    // An empty format skips readPictureStructure, leaving bytes of no known signature to
    // decodePicture alone.
    return format.isEmpty() || resources::readPictureStructure(bytes, format).complete;
}

std::optional<QString> checkPicture(const QByteArray& bytes, const QString& field)
{
    // A cut file whose header is all there is to read counts as cut, not as no picture.
    const resources::PictureProblem problem = isWholePicture(bytes) ? resources::decodePicture(bytes).problem
                                                                    : resources::PictureProblem::EndsEarly;
    switch (problem) {
    case resources::PictureProblem::None:
        return std::nullopt;
    case resources::PictureProblem::EndsEarly:
        return QStringLiteral("这张图片不完整（文件只有一部分），不能用作“%1”。请选择一张完整的图片。")
            .arg(field);
    case resources::PictureProblem::PastLimits:
        return QStringLiteral(
                   "这张图片太大或形状过于狭长（长边最多是短边的 %1 倍），不能用作“%2”。请选择另一张图片。")
            .arg(resources::kMaxAspectRatio)
            .arg(field);
    // NotAPicture and Undecodable share the last message, which lists the accepted formats.
    case resources::PictureProblem::NotAPicture:
    case resources::PictureProblem::Undecodable:
        break;
    }
    return QStringLiteral("这张图片无法读取，不能用作“%1”。请选择 PNG、JPEG 或 BMP 图片。").arg(field);
}

} // namespace kelvora::editor
