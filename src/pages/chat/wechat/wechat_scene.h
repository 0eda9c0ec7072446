// The WeChat-style chat's lists in a scene file: the participants with their avatars and the
// transcript with its pictures, as the "weChatUsers" and "weChatItems" arrays of the scene's
// "lists" object (pictures as base64 text).
#pragma once

#include "pages/chat/wechat/wechat_lists.h"

#include <QJsonObject>
#include <QString>
#include <optional>

namespace kelvora::pages {

// Adds "weChatUsers" and "weChatItems" to `lists` (the scene's "lists" object).
void weChatListsToJson(const WeChatLists& pageLists, QJsonObject& lists);

// Reads them from the scene's "lists" object into `pageLists` (missing arrays leave the
// lists empty). On a field of the wrong type or out of range, returns a one-line error naming
// it ("lists.weChatItems[2].sender: expected an integer 1..3") and leaves `pageLists` as it
// was. `path` is the name of the object in errors ("lists").
std::optional<QString> weChatListsFromJson(const QJsonObject& lists, WeChatLists& pageLists,
                                           const QString& path = QStringLiteral("lists"));

} // namespace kelvora::pages
