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

// Kinds of the QQ-style page (16, and 21 behind its pop-up).
enum QqKind : int {
    kQqNotice = 1,       // "系统提示": extra "带黑框" draws it on a dark shade
    kQqText = 2,         // "聊天": option = bubble style row − 1
    kQqVoice = 3,        // "语音": extra "正常" or "变音"; option = bubble style row − 1
    kQqPoke = 4,         // "抖动"
    kQqRedPacket = 5,    // "红包": extra "已拆" or "未拆"
    kQqPacketNotice = 6, // "接收红包": text = the other person's name
    kQqTransfer = 7,     // "转账": extra = the note
    kQqPicture = 8,      // "图片": text = the picture file's path
};

// Kinds of the Alipay-style page (17).
enum AlipayKind : int {
    kAlipayNotice = 1,         // "系统提示"
    kAlipayTime = 2,           // "时间"
    kAlipayTransfer = 3,       // "转账": extra = the note
    kAlipayText = 4,           // "聊天"
    kAlipayVoice = 5,          // "语音": extra "True" when unread
    kAlipayRedPacket = 6,      // "红包": extra = the packet's type
    kAlipayPacketReceived = 7, // "收到红包"
    kAlipayPicture = 8,        // "图片"
    kAlipayVideo = 9,          // "小视频"
};

// `extra` of an Alipay item that has no second text.
inline const QString kAlipayNoExtra = QStringLiteral("NULL");

// The seconds of a voice item as the chat pages read its text: the leading whole number, a
// decimal cut to its whole part, 0 when there is none.
int chatVoiceSeconds(const QString& text);

// The kind names of a chat page, kind n at index n − 1 (the item editor's "类型" box).
// Empty for pages without a transcript and for page type 21.
QStringList chatKindNames(int pageType);

// The name of kind `kind` on the page; empty for a kind outside the page's table.
QString chatKindName(int pageType, int kind);

} // namespace kelvora::pages
