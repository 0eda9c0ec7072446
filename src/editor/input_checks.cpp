// Input checks of the editors.
#include "editor/input_checks.h"

#include <QRegularExpression>

namespace kelvora::editor {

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
    static const QRegularExpression amount(QStringLiteral(R"(^\d{1,12}(\.\d{1,2})?$)"));
    if (amount.match(text.trimmed()).hasMatch())
        return std::nullopt;
    return QStringLiteral("“%1”请填写金额，只用数字和小数点，最多两位小数（例如 88 或 0.01）。").arg(field);
}

std::optional<QString> checkTime(const QString& text, const QString& field)
{
    static const QRegularExpression time(QStringLiteral(R"(^([01]?\d|2[0-3]):[0-5]\d$)"));
    if (time.match(text.trimmed()).hasMatch())
        return std::nullopt;
    return QStringLiteral("“%1”请填写时间，时为 0 到 23，分为 00 到 59（例如 9:41）。").arg(field);
}

std::optional<QString> checkNotBlank(const QString& text, const QString& field)
{
    if (text.isEmpty() || !text.trimmed().isEmpty())
        return std::nullopt;
    return QStringLiteral("“%1”不能只有空格，请填写内容。").arg(field);
}

} // namespace kelvora::editor
