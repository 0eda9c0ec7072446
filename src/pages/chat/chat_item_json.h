// A transcript of ChatItem records in a scene's "lists" object: one array of item objects
// under a family's own key, for the chat pages whose participants are only "me" and the other
// side (the QQ-style and Alipay-style chats).
#pragma once

#include "pages/chat/chat_records.h"
#include "screen/json_fields.h"

#include <QJsonObject>
#include <vector>

namespace kelvora::pages {

// What the family's items may hold.
struct ChatItemRules {
    QString key;        // the array's key in "lists"
    int lastKind = 0;   // kinds 1..lastKind
    QString noExtra;    // `extra` of an item written without one
    int lastOption = 0; // `option` 0..lastOption
};

// Writes the items under the rules' key; picture bytes as base64 only where there are some.
void writeChatItems(const std::vector<ChatItem>& items, const ChatItemRules& rules, QJsonObject& lists);

// Reads the items under the rules' key into `items` (senders 1 or 2, kinds and options in
// range, pictures that decode); the first bad field is recorded in `fields` and `items` is
// then left as it was. A missing key leaves `items` as it was.
void readChatItems(screen::JsonFields& fields, const ChatItemRules& rules, std::vector<ChatItem>& items);

} // namespace kelvora::pages
