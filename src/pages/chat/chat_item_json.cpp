// Writing and reading the two-sided chat transcripts in scene files.
#include "pages/chat/chat_item_json.h"

#include <QJsonArray>

namespace kelvora::pages {

namespace {

// "me" and the other side.
constexpr int kLastSender = 2;

} // namespace

// Writes all five fields of every item. insert replaces any array already under the key.
void writeChatItems(const std::vector<ChatItem>& items, const ChatItemRules& rules, QJsonObject& lists)
{
    QJsonArray array;
    for (const ChatItem& item : items) {
        QJsonObject json{
            {QStringLiteral("kind"), item.kind},     {QStringLiteral("sender"), item.sender},
            {QStringLiteral("text"), item.text},     {QStringLiteral("extra"), item.extra},
            {QStringLiteral("option"), item.option},
        };
        // Picture bytes are written as base64, and only for items that have some.
        if (!item.picture.isEmpty())
            json.insert(QStringLiteral("picture"), QString::fromLatin1(item.picture.toBase64()));
        array.append(json);
    }
    lists.insert(rules.key, array);
}

void readChatItems(screen::JsonFields& fields, const ChatItemRules& rules, std::vector<ChatItem>& items)
{
    // Nothing is read after an earlier failure or when the key is absent, so items stays
    // untouched.
    if (fields.failed() || !fields.has(rules.key))
        return;
    QJsonArray array;
    fields.objects(rules.key, array);
    std::vector<ChatItem> read;
    // Items go into a separate vector, and the loop stops at the first failed field.
    for (qsizetype i = 0; i < array.size() && !fields.failed(); ++i) {
        screen::JsonFields item = fields.element(rules.key, array, i);
        ChatItem entry;
        // Kind 1 and the family's no-extra text are set before reading, so they remain whenever a
        // field is left unread.
        entry.kind = 1;
        entry.extra = rules.noExtra;
        item.integer(QStringLiteral("kind"), entry.kind, 1, rules.lastKind);
        item.integer(QStringLiteral("sender"), entry.sender, 1, kLastSender);
        item.text(QStringLiteral("text"), entry.text);
        item.text(QStringLiteral("extra"), entry.extra);
        item.integer(QStringLiteral("option"), entry.option, 0, rules.lastOption);
        item.picture(QStringLiteral("picture"), entry.picture);
        // An item's first error moves into the outer fields, which ends the loop.
        fields.adopt(item.error());
        read.push_back(entry);
    }
    // items is replaced only when the whole array was read without a failure.
    if (!fields.failed())
        items = std::move(read);
}

} // namespace kelvora::pages
