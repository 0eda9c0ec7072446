// Writing and reading the Alipay-style chat's transcript in scene files.
#include "pages/chat/alipay/alipay_lists.h"

#include "pages/chat/chat_item_json.h"

namespace kelvora::pages {

namespace {

const ChatItemRules& rules()
{
    static const ChatItemRules rules{QStringLiteral("alipayChatItems"), kAlipayVideo, kAlipayNoExtra, 0};
    return rules;
}

} // namespace

const screen::PageDataKind kAlipayData{
    .make = [] { return std::unique_ptr<screen::PageData>(std::make_unique<AlipayLists>()); },
    .write =
        [](const screen::PageData& data, QJsonObject& lists) {
            writeChatItems(static_cast<const AlipayLists&>(data).items, rules(), lists);
        },
    .read = [](const QJsonObject& lists, screen::PageData& data,
               const QString& path) -> std::optional<QString> {
        screen::JsonFields fields(lists, path);
        readChatItems(fields, rules(), static_cast<AlipayLists&>(data).items);
        return fields.error();
    },
};

} // namespace kelvora::pages
