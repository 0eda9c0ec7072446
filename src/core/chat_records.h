// The records of the chat transcripts: one ChatItem per transcript entry, one ChatUser per
// participant of the WeChat-style chat. Plain values, compared field by field.
#pragma once

#include <QByteArray>
#include <QString>

namespace kelvora::core {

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

} // namespace kelvora::core
