// Writing and reading the QQ-style chat's transcript in scene files.
#include "pages/chat/qq/qq_lists.h"

#include "pages/chat/chat_item_json.h"
#include "pages/chat/qq/qq_bubble_styles.h"

namespace kelvora::pages {

namespace {

const ChatItemRules& rules()
{
    static const ChatItemRules rules{QStringLiteral("qqItems"), kQqPicture, QString(),
                                     kQqBubbleStyleCount - 1};
    return rules;
}

} // namespace

const screen::PageDataKind kQqData{
    .make = [] { return std::unique_ptr<screen::PageData>(std::make_unique<QqLists>()); },
    .write =
        [](const screen::PageData& data, QJsonObject& lists) {
            writeChatItems(static_cast<const QqLists&>(data).items, rules(), lists);
        },
    .read = [](const QJsonObject& lists, screen::PageData& data,
               const QString& path) -> std::optional<QString> {
        screen::JsonFields fields(lists, path);
        readChatItems(fields, rules(), static_cast<QqLists&>(data).items);
        return fields.error();
    },
};

} // namespace kelvora::pages
