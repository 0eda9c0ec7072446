// The records of the chat transcripts — one ChatItem per transcript entry, one ChatUser per
// participant — and what the chat pages say about them: the kind numbers of the WeChat-style
// page, the kind names every chat page shows, and the "no second text" mark of the WeChat page.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kelvora::pages {

struct ChatItem {
    int kind = 0;   // what the entry is; the names depend on the page
    int sender = 1; // 1-based participant number; 1 is the phone's owner
    QString text;   // message, amount, voice seconds, greeting or picture path
    QString extra;  // a second text; "Null" on the WeChat page when there is none
    // The prepared picture of picture and video items as PNG bytes; empty for other items.
    // Kept encoded so the record stays a plain value; the pages decode it through a cache.
    QByteArray picture;
    int option = 0;   // a combo-box index used by the QQ page, else 0
    int received = 0; // 1 when a transfer or red packet is accepted or opened

    bool operator==(const ChatItem&) const = default;
};

struct ChatUser {
    QByteArray avatar; // the avatar picture file's bytes (as a picture control holds them)
    QString name;

    bool operator==(const ChatUser&) const = default;
};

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
