// Checked reads of JSON fields.
#include "screen/json_fields.h"

#include "core/text_limits.h"
#include "resources/image_loader.h"

#include <cmath>

namespace kelvora::screen {

namespace {

// Builds the range suffix for an integer error: the full int range gives nothing, (0, kIntMax) "
// of at least 0", (3, 3) " 3", (1, 28) " 1..28".
QString range(int low, int high)
{
    if (low == JsonFields::kIntMin && high == JsonFields::kIntMax)
        return {};
    if (high == JsonFields::kIntMax)
        return QStringLiteral(" of at least %1").arg(low);
    if (low == high)
        return QStringLiteral(" %1").arg(low);
    return QStringLiteral(" %1..%2").arg(low).arg(high);
}

const QString kTextLimit = QStringLiteral("of at most %1 characters").arg(core::kMaxTextLength);

// Base64 of the largest picture file: four characters for every three bytes.
constexpr qsizetype kMaxPictureBase64 = (resources::kMaxPictureFileBytes + 2) / 3 * 4;

} // namespace

JsonFields::JsonFields(QJsonObject object, QString path) : object_(std::move(object)), path_(std::move(path))
{
}

QString JsonFields::name(const QString& key) const
{
    // A key may hold anything, line breaks included: its control characters are written as
    // \uXXXX so that an error stays one line.
    QString printable;
    printable.reserve(key.size());
    for (const QChar c : key) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            printable += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            printable += c;
    }
    return path_.isEmpty() ? printable : path_ + u'.' + printable;
}

// Only the first failure is kept; later calls leave it unchanged.
void JsonFields::fail(const QString& key, const QString& why)
{
    if (!error_)
        error_ = name(key) + QStringLiteral(": ") + why;
}

void JsonFields::adopt(const std::optional<QString>& error)
{
    if (!error_ && error)
        error_ = error;
}

void JsonFields::integer(const QString& key, int& target, int low, int high)
{
    if (skip(key))
        return;
    const QJsonValue v = value(key);
    const double number = v.toDouble();
    if (!v.isDouble() || std::trunc(number) != number || number < low || number > high)
        fail(key, QStringLiteral("expected an integer") + range(low, high));
    else
        target = static_cast<int>(number);
}

void JsonFields::boolean(const QString& key, bool& target)
{
    if (skip(key))
        return;
    if (!value(key).isBool())
        fail(key, QStringLiteral("expected true or false"));
    else
        target = value(key).toBool();
}

// The limit counts UTF-16 units, as QString::size does.
void JsonFields::text(const QString& key, QString& target)
{
    if (skip(key))
        return;
    const QJsonValue v = value(key);
    if (!v.isString())
        fail(key, QStringLiteral("expected a string"));
    else if (v.toString().size() > core::kMaxTextLength)
        fail(key, QStringLiteral("expected a string ") + kTextLimit);
    else
        target = v.toString();
}

// The loop stops at the first entry that is not a string or is too long. A value that is not an
// array gives an empty array and fails at once. `target` changes only when every entry passes.
void JsonFields::strings(const QString& key, QStringList& target)
{
    if (skip(key))
        return;
    const QJsonValue v = value(key);
    const QJsonArray array = v.toArray();
    QStringList read;
    bool ok = v.isArray() && array.size() <= kMaxEntries;
    for (qsizetype i = 0; ok && i < array.size(); ++i) {
        ok = array.at(i).isString() && array.at(i).toString().size() <= core::kMaxTextLength;
        read.append(array.at(i).toString());
    }
    if (!ok)
        fail(key, QStringLiteral("expected an array of at most %1 strings ").arg(kMaxEntries) + kTextLimit);
    else
        target = std::move(read);
}

// The base64 length is checked before decoding, bounding the work: four characters per three
// bytes, so a limit of 10 bytes allows 16 characters.
void JsonFields::picture(const QString& key, QByteArray& target)
{
    if (skip(key))
        return;
    const QJsonValue v = value(key);
    if (!v.isString() || v.toString().size() > kMaxPictureBase64) {
        fail(key,
             QStringLiteral("expected base64 text of at most %1 bytes").arg(resources::kMaxPictureFileBytes));
        return;
    }
    // toLatin1 turns characters outside Latin-1 into '?', which is not base64, so such text fails
    // here.
    auto decoded =
        QByteArray::fromBase64Encoding(v.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        fail(key, QStringLiteral("expected base64 text"));
        return;
    }
    // Decoded whole, through the loader every picture takes: a picture cut short or past its
    // limits is refused here, naming the field, instead of leaving an empty box when drawn.
    // One larger than the pixel budget is scaled down when it is drawn.
    if (!decoded.decoded.isEmpty()) {
        const QString refusal = resources::decodePicture(decoded.decoded).refusal;
        if (!refusal.isEmpty()) {
            fail(key, QStringLiteral("expected a PNG, JPEG or BMP picture that can be decoded: ") + refusal);
            return;
        }
    }
    target = std::move(*decoded);
}

void JsonFields::object(const QString& key, QJsonObject& target)
{
    if (skip(key))
        return;
    if (!value(key).isObject())
        fail(key, QStringLiteral("expected an object"));
    else
        target = value(key).toObject();
}

// `target` is replaced only when the value is an array of at most kMaxEntries objects.
void JsonFields::objects(const QString& key, QJsonArray& target)
{
    if (skip(key))
        return;
    if (!value(key).isArray()) {
        fail(key, QStringLiteral("expected an array"));
        return;
    }
    const QJsonArray array = value(key).toArray();
    if (array.size() > kMaxEntries) {
        fail(key, QStringLiteral("expected an array of at most %1 entries").arg(kMaxEntries));
        return;
    }
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (!array.at(i).isObject()) {
            // skip() has already shown there is no earlier error, so assigning directly keeps the
            // first-failure rule. The message names the element, such as "messages[3]: expected an
            // object".
            error_ = QStringLiteral("%1[%2]: expected an object").arg(name(key)).arg(i);
            return;
        }
    }
    target = array;
}

// `index` must lie inside `array`. Fields read from the element are then named like
// "pages[2].text", with the parent's path in front when it has one.
JsonFields JsonFields::element(const QString& key, const QJsonArray& array, qsizetype index) const
{
    return JsonFields(array.at(index).toObject(), QStringLiteral("%1[%2]").arg(name(key)).arg(index));
}

} // namespace kelvora::screen
