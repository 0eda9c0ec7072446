// Input checks of the editors.
#include "editor/input_checks.h"

#include "resources/image_loader.h"
#include "resources/picture_structure.h"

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

bool isWholePicture(const QByteArray& bytes)
{
    const QByteArray format = bytes.startsWith("\xFF\xD8")            ? QByteArrayLiteral("jpeg")
                              : bytes.startsWith("\x89PNG\r\n\x1A\n") ? QByteArrayLiteral("png")
                              : bytes.startsWith("BM")                ? QByteArrayLiteral("bmp")
                                                                      : QByteArray();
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
    case resources::PictureProblem::NotAPicture:
    case resources::PictureProblem::Undecodable:
        break;
    }
    return QStringLiteral("这张图片无法读取，不能用作“%1”。请选择 PNG、JPEG 或 BMP 图片。").arg(field);
}

} // namespace kelvora::editor
