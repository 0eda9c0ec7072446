// What the chat pages say about their records: the kind numbers of the WeChat-style page,
// the kind names every chat page shows, and the "no second text" mark of the WeChat page.
#pragma once

#include "core/chat_records.h"

#include <QString>
#include <QStringList>

namespace kelvora::pages {

using core::ChatItem;
using core::ChatUser;

inline constexpr int kWeChatPageType = 1;
inline constexpr int kQqChatPageType = 16;
inline constexpr int kQqPacketViewPageType = 21;
inline constexpr int kAlipayChatPageType = 17;

// Kinds of the WeChat-style page.
enum WeChatKind : int {
    kWeChatNotice = 1,       // "系统提示": a centred grey notice
    kWeChatText = 2,         // "聊天": a speech bubble
    kWeChatTransfer = 3,     // "转账"
    kWeChatReceipt = 4,      // "收账"
    kWeChatRedPacket = 5,    // "红包"
    kWeChatPacketNotice = 6, // "接收红包": "… 红包" notice with the small packet icon
    kWeChatVoice = 7,        // "语音"
    kWeChatPicture = 8,      // "图片"
};

// `extra` of a WeChat item that has no second text.
inline const QString kWeChatNoExtra = QStringLiteral("Null");
// `extra` of an unread voice message.
inline const QString kWeChatUnread = QStringLiteral("True");

// The kind names of a chat page, kind n at index n − 1 (the item editor's "类型" box).
// Empty for pages without a transcript and for page type 21.
QStringList chatKindNames(int pageType);

// The name of kind `kind` on the page; empty for a kind outside the page's table.
QString chatKindName(int pageType, int kind);

} // namespace kelvora::pages
