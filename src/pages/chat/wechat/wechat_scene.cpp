// Writing and reading the WeChat-style chat's lists in scene files.
#include "pages/chat/wechat/wechat_scene.h"

#include "pages/chat/chat_records.h"
#include "screen/json_fields.h"

#include <QJsonArray>
#include <QJsonValue>
#include <algorithm>

namespace kelvora::pages {

namespace {

const QString kUsersKey = QStringLiteral("weChatUsers");
const QString kItemsKey = QStringLiteral("weChatItems");
constexpr int kLastKind = kWeChatPicture;

QString base64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace

// Every participant is written with its avatar as base64 text, and every item with its six scalar
// fields. QJsonObject::insert overwrites, so any "weChatUsers" or "weChatItems" already in `lists`
// is replaced.
void weChatListsToJson(const WeChatLists& pageLists, QJsonObject& lists)
{
    QJsonArray users;
    for (const ChatUser& user : pageLists.users)
        users.append(QJsonObject{{QStringLiteral("name"), user.name},
                                 {QStringLiteral("avatar"), base64(user.avatar)}});
    QJsonArray items;
    for (const ChatItem& item : pageLists.items) {
        QJsonObject json{
            {QStringLiteral("kind"), item.kind},         {QStringLiteral("sender"), item.sender},
            {QStringLiteral("text"), item.text},         {QStringLiteral("extra"), item.extra},
            {QStringLiteral("received"), item.received}, {QStringLiteral("option"), item.option},
        };
        // Empty pictures are left out, so most items carry no "picture" key, and the reader has to
        // treat that key as optional.
        if (!item.picture.isEmpty())
            json.insert(QStringLiteral("picture"), base64(item.picture));
        items.append(json);
    }
    lists.insert(kUsersKey, users);
    lists.insert(kItemsKey, items);
}

std::optional<QString> weChatListsFromJson(const QJsonObject& lists, WeChatLists& pageLists,
                                           const QString& path)
{
    // `fields` holds the first failure across both arrays and all their elements; each loop below
    // stops as soon as it reports failed().
    screen::JsonFields fields(lists, path);
    QJsonArray usersJson;
    QJsonArray itemsJson;
    fields.objects(kUsersKey, usersJson);
    fields.objects(kItemsKey, itemsJson);

    std::vector<ChatUser> users;
    for (qsizetype i = 0; i < usersJson.size() && !fields.failed(); ++i) {
        screen::JsonFields user = fields.element(kUsersKey, usersJson, i);
        ChatUser read;
        user.text(QStringLiteral("name"), read.name);
        user.picture(QStringLiteral("avatar"), read.avatar);
        fields.adopt(user.error());
        // The user is pushed even when one of its fields failed, but the failed() check below
        // throws the whole local vector away.
        users.push_back(read);
    }

    // Senders point into the participant list; an item needs someone to have sent it.
    const int lastSender = std::max(1, static_cast<int>(users.size()));
    std::vector<ChatItem> items;
    for (qsizetype i = 0; i < itemsJson.size() && !fields.failed(); ++i) {
        screen::JsonFields item = fields.element(kItemsKey, itemsJson, i);
        ChatItem read;
        // Defaults for keys an item leaves out: a text item with no extra. Other members keep
        // whatever ChatItem starts them at.
        read.kind = kWeChatText;
        read.extra = kWeChatNoExtra;
        item.integer(QStringLiteral("kind"), read.kind, kWeChatNotice, kLastKind);
        // Senders are 1-based. With three users the valid range is 1..3, and with no users at all
        // sender 1 is still accepted.
        item.integer(QStringLiteral("sender"), read.sender, 1, lastSender);
        item.text(QStringLiteral("text"), read.text);
        item.text(QStringLiteral("extra"), read.extra);
        // received is a flag stored as 0 or 1; any other number is refused.
        item.integer(QStringLiteral("received"), read.received, 0, 1);
        item.integer(QStringLiteral("option"), read.option);
        item.picture(QStringLiteral("picture"), read.picture);
        // Taking over the element's error is what ends both loops and makes the function return
        // that message.
        fields.adopt(item.error());
        items.push_back(read);
    }
    // The lists are replaced only here, so a failure anywhere leaves `pageLists` as it was.
    if (fields.failed())
        return fields.error();
    pageLists.users = std::move(users);
    pageLists.items = std::move(items);
    return std::nullopt;
}

// These hooks let scene code create, write and read this page's data through the PageData base.
// The static_casts hold only for data made by `make`, which always makes a WeChatLists.
const screen::PageDataKind kWeChatData{
    .make = [] { return std::unique_ptr<screen::PageData>(std::make_unique<WeChatLists>()); },
    .write = [](const screen::PageData& data,
                QJsonObject& lists) { weChatListsToJson(static_cast<const WeChatLists&>(data), lists); },
    .read =
        [](const QJsonObject& lists, screen::PageData& data, const QString& path) {
            return weChatListsFromJson(lists, static_cast<WeChatLists&>(data), path);
        },
};

} // namespace kelvora::pages
