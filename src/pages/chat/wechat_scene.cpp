// Writing and reading the WeChat-style chat's lists in scene files.
#include "pages/chat/wechat_scene.h"

#include "pages/chat/chat_records.h"

#include <QJsonArray>
#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvora::pages {

namespace {

// Keys of the two arrays in the scene's "lists" object, shared by the writer and the reader.
const QString kUsersKey = QStringLiteral("weChatUsers");
const QString kItemsKey = QStringLiteral("weChatItems");
// Kinds are accepted only in kWeChatNotice..kLastKind. A kind placed beyond kWeChatPicture would
// need this bound moved, or files holding it are refused.
constexpr int kLastKind = kWeChatPicture;

QString base64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// Reads the fields of one object; the first failure is kept and ends the reading.
class Fields {
public:
    // Fields keeps a reference to `object`, so that object must outlive it. The loops below keep
    // it in a local declared before the Fields.
    Fields(const QJsonObject& object, QString path) : object_(object), path_(std::move(path)) {}

    const std::optional<QString>& error() const { return error_; }

    void text(const QString& key, QString& target)
    {
        // A missing key leaves the target untouched, keeping the caller's default. After a failure
        // every further read is skipped, so only the first error survives.
        if (error_ || !object_.contains(key))
            return;
        if (!object_.value(key).isString())
            fail(key, QStringLiteral("expected a string"));
        else
            target = object_.value(key).toString();
    }
    void integer(const QString& key, int& target, int low, int high)
    {
        if (error_ || !object_.contains(key))
            return;
        const QJsonValue value = object_.value(key);
        // JSON numbers are doubles. The value must be a number, be whole (2.5 fails the trunc
        // test) and lie within low..high. A numeric string such as "3" fails because isDouble is
        // false.
        const double number = value.toDouble();
        if (!value.isDouble() || std::trunc(number) != number || number < low || number > high)
            fail(key, QStringLiteral("expected an integer %1..%2").arg(low).arg(high));
        else
            target = static_cast<int>(number);
    }
    void picture(const QString& key, QByteArray& target)
    {
        if (error_ || !object_.contains(key))
            return;
        const QJsonValue value = object_.value(key);
        // With AbortOnBase64DecodingErrors, any invalid character gives an empty optional. A
        // non-string value is refused by the isString test even though toString yields empty text.
        auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
        if (!value.isString() || !decoded)
            fail(key, QStringLiteral("expected base64 text"));
        else
            target = std::move(*decoded);
    }

private:
    // The message reads like "lists.weChatItems[2].sender: expected an integer 1..3", because
    // path_ already carries the array index.
    void fail(const QString& key, const QString& why) { error_ = path_ + u'.' + key + QStringLiteral(": ") + why; }

    const QJsonObject& object_;
    QString path_;
    std::optional<QString> error_;
};

// The array under `key` (empty when missing); an error when it is not an array of objects.
std::optional<QString> objects(const QJsonObject& lists, const QString& key, const QString& path, QJsonArray& array)
{
    // A missing array is no error: `array` is left untouched, which is empty as the caller
    // declares it.
    if (!lists.contains(key))
        return std::nullopt;
    const QString name = path + u'.' + key;
    if (!lists.value(key).isArray())
        return name + QStringLiteral(": expected an array");
    array = lists.value(key).toArray();
    // Every element is checked up front, so the later toObject calls never meet a non-object.
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (!array.at(i).isObject())
            return QStringLiteral("%1[%2]: expected an object").arg(name).arg(i);
    }
    return std::nullopt;
}

} // namespace

// Same layout as the reader expects. Pictures are written only when non-empty, which works because
// the reader skips missing keys.
void weChatListsToJson(const core::PageLists& pageLists, QJsonObject& lists)
{
    QJsonArray users;
    for (const core::ChatUser& user : pageLists.weChatUsers)
        users.append(QJsonObject{{QStringLiteral("name"), user.name}, {QStringLiteral("avatar"), base64(user.avatar)}});
    QJsonArray items;
    for (const core::ChatItem& item : pageLists.weChatItems) {
        QJsonObject json{
            {QStringLiteral("kind"), item.kind},         {QStringLiteral("sender"), item.sender},
            {QStringLiteral("text"), item.text},         {QStringLiteral("extra"), item.extra},
            {QStringLiteral("received"), item.received}, {QStringLiteral("option"), item.option},
        };
        if (!item.picture.isEmpty())
            json.insert(QStringLiteral("picture"), base64(item.picture));
        items.append(json);
    }
    lists.insert(kUsersKey, users);
    lists.insert(kItemsKey, items);
}

std::optional<QString> weChatListsFromJson(const QJsonObject& lists, core::PageLists& pageLists, const QString& path)
{
    QJsonArray usersJson;
    QJsonArray itemsJson;
    // Both arrays are checked for shape before any element is read; the first error returns at
    // once.
    if (auto failed = objects(lists, kUsersKey, path, usersJson))
        return failed;
    if (auto failed = objects(lists, kItemsKey, path, itemsJson))
        return failed;

    std::vector<core::ChatUser> users;
    for (qsizetype i = 0; i < usersJson.size(); ++i) {
        const QJsonObject object = usersJson.at(i).toObject();
        // Builds a path such as "lists.weChatUsers[0]": arg(path, kUsersKey) fills %1 and %2, then
        // arg(i) fills %3.
        Fields fields(object, QStringLiteral("%1.%2[%3]").arg(path, kUsersKey).arg(i));
        core::ChatUser user;
        fields.text(QStringLiteral("name"), user.name);
        fields.picture(QStringLiteral("avatar"), user.avatar);
        // The first bad field ends the reading; nothing has been written to `pageLists` yet.
        if (fields.error())
            return fields.error();
        users.push_back(user);
    }

    // Senders point into the participant list; an item needs someone to have sent it.
    const int lastSender = std::max(1, static_cast<int>(users.size()));
    std::vector<core::ChatItem> items;
    for (qsizetype i = 0; i < itemsJson.size(); ++i) {
        const QJsonObject object = itemsJson.at(i).toObject();
        Fields fields(object, QStringLiteral("%1.%2[%3]").arg(path, kItemsKey).arg(i));
        core::ChatItem item;
        // Defaults for keys an item omits: a text item with no extra.
        item.kind = kWeChatText;
        item.extra = kWeChatNoExtra;
        fields.integer(QStringLiteral("kind"), item.kind, kWeChatNotice, kLastKind);
        // Senders are 1-based into the users just read. With no users, 1 is still allowed.
        fields.integer(QStringLiteral("sender"), item.sender, 1, lastSender);
        fields.text(QStringLiteral("text"), item.text);
        fields.text(QStringLiteral("extra"), item.extra);
        fields.integer(QStringLiteral("received"), item.received, 0, 1);
        // option may be any int, so only non-whole numbers and numbers outside int's range are
        // refused.
        fields.integer(QStringLiteral("option"), item.option, std::numeric_limits<int>::min(),
                       std::numeric_limits<int>::max());
        fields.picture(QStringLiteral("picture"), item.picture);
        if (fields.error())
            return fields.error();
        items.push_back(item);
    }
    // Replaced only after every element has been read, so any error leaves the old lists in place.
    pageLists.weChatUsers = std::move(users);
    pageLists.weChatItems = std::move(items);
    return std::nullopt;
}

} // namespace kelvora::pages
