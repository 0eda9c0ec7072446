// The WeChat-style lists in scene files: written and read back whole, bad fields refused.
#include "core/text_limits.h"
#include "pages/chat/chat_records.h"
#include "pages/chat/wechat/wechat_lists.h"
#include "pages/chat/wechat/wechat_scene.h"
#include "unit/pages/wechat_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::wechat_scene_test {
namespace {

using test::chatItem;

// Two users (the second with an empty avatar) and four items of different kinds, each sent by user
// 1 or 2.
WeChatLists sampleLists()
{
    WeChatLists lists;
    // The first user's avatar is real PNG bytes, so the round trip carries picture data as well as
    // text.
    lists.users = {{test::pngOf(test::solid(4, 4, qRgb(20, 40, 60))), QStringLiteral("[自己]")},
                   {{}, QStringLiteral("Kelvora")}};
    lists.items = {
        chatItem(kWeChatNotice, 1, QStringLiteral("你已添加了$name$")),
        chatItem(kWeChatVoice, 2, QStringLiteral("12"), QStringLiteral("True")),
        chatItem(kWeChatPicture, 2, QStringLiteral("/a.png"), QStringLiteral("Null"), 0,
                 test::pngOf(test::solid(6, 3, qRgb(60, 40, 20)))),
        chatItem(kWeChatTransfer, 1, QStringLiteral("1998"), QStringLiteral("Null"), 1),
    };
    return lists;
}

TEST(WeChatScene, ListsComeBackAsTheyWereWritten)
{
    QJsonObject json;
    weChatListsToJson(sampleLists(), json);
    // Through text, as a scene file carries it.
    const QJsonObject read = QJsonDocument::fromJson(QJsonDocument(json).toJson()).object();
    WeChatLists lists;
    // No error text (nullopt) means the lists were read.
    EXPECT_EQ(weChatListsFromJson(read, lists), std::nullopt);
    EXPECT_EQ(lists, sampleLists());

    // Starts from full lists, to show that reading an empty object empties the items instead of
    // keeping them.
    WeChatLists untouched = sampleLists();
    EXPECT_EQ(weChatListsFromJson(QJsonObject(), untouched), std::nullopt);
    EXPECT_TRUE(untouched.items.empty());
}

TEST(WeChatScene, BadFieldsAreNamedAndNothingIsRead)
{
    QJsonObject good;
    weChatListsToJson(sampleLists(), good);
    // Copies the good JSON and changes one field of one item, so each case has exactly one bad
    // field.
    const auto withItemField = [&good](int index, const QString& key, const QJsonValue& value) {
        QJsonObject lists = good;
        QJsonArray items = lists.value(QStringLiteral("weChatItems")).toArray();
        QJsonObject item = items.at(index).toObject();
        item.insert(key, value);
        items.replace(index, item);
        lists.insert(QStringLiteral("weChatItems"), items);
        return lists;
    };
    struct Case {
        QJsonObject lists;
        QString error;
    };
    // Each message names the full path of the bad field; the sender range 1..2 follows the two
    // users written.
    const Case cases[] = {
        {withItemField(2, QStringLiteral("sender"), 3),
         QStringLiteral("lists.weChatItems[2].sender: expected an integer 1..2")},
        {withItemField(0, QStringLiteral("kind"), 9),
         QStringLiteral("lists.weChatItems[0].kind: expected an integer 1..8")},
        {withItemField(1, QStringLiteral("text"), 12),
         QStringLiteral("lists.weChatItems[1].text: expected a string")},
        {withItemField(2, QStringLiteral("picture"), QStringLiteral("*not base64*")),
         QStringLiteral("lists.weChatItems[2].picture: expected base64 text")},
        {withItemField(3, QStringLiteral("received"), 2),
         QStringLiteral("lists.weChatItems[3].received: expected an integer 0..1")},
        {QJsonObject{{QStringLiteral("weChatUsers"), 5}},
         QStringLiteral("lists.weChatUsers: expected an array")},
        {QJsonObject{{QStringLiteral("weChatItems"), QJsonArray{1}}},
         QStringLiteral("lists.weChatItems[0]: expected an object")},
        // Bounded work for any file: long texts, long lists and pictures that cannot be
        // decoded are refused by name.
        {withItemField(1, QStringLiteral("text"), QString(core::kMaxTextLength + 1, u'x')),
         QStringLiteral("lists.weChatItems[1].text: expected a string of at most 10000 characters")},
        {withItemField(2, QStringLiteral("picture"),
                       QString::fromLatin1(QByteArray("not a picture").toBase64())),
         QStringLiteral(
             "lists.weChatItems[2].picture: expected a PNG, JPEG or BMP picture that can be decoded: "
             "not a PNG, JPEG or BMP picture")},
        {QJsonObject{
             {QStringLiteral("weChatItems"), QJsonArray::fromVariantList(QVariantList(1001, QVariantMap()))}},
         QStringLiteral("lists.weChatItems: expected an array of at most 1000 entries")},
    };
    // The starting lists drop one item so they differ from what the good JSON would give; each
    // read must fail and leave them equal to `before`, so nothing is partly read.
    for (const Case& c : cases) {
        WeChatLists lists = sampleLists();
        lists.items.pop_back();
        const WeChatLists before = lists;
        EXPECT_EQ(weChatListsFromJson(c.lists, lists), c.error);
        EXPECT_EQ(lists, before);
    }
}

} // namespace
} // namespace kelvora::pages::wechat_scene_test
