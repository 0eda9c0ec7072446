// The controls of the red-packet detail editor (tab "20") by name. The GUI's widgets carry
// these names; the handlers and the page read and write them.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvora::pages::reactions_detail {

// The packet.
inline const QString kSenderName = QStringLiteral("编辑框94");
inline const QString kTotalAmount = QStringLiteral("编辑框93");
inline const QString kTitle = QStringLiteral("编辑框95");
inline const QString kCommandPacket = QStringLiteral("选择框12"); // "口令红包"; tag: the title kept aside
// The title a command packet shows in place of the typed one.
inline const QString kCommandPacketTitle = QStringLiteral("口令红包");
inline const QString kShareCount = QStringLiteral("编辑框99");
inline const QString kRemaining = QStringLiteral("编辑框100");
inline const QString kSenderIcon = QStringLiteral("Icon_20");
inline const QString kImportSenderAvatar = QStringLiteral("按钮_20_导入头像");
inline const QString kRandomSenderAvatar = QStringLiteral("按钮_20_随机头像");

// The user's own reaction in the bottom bar.
inline const QString kReactionGroup = QStringLiteral("分组框24");
inline const QString kNoReaction = QStringLiteral("单选框1");
inline const QString kHeartReaction = QStringLiteral("单选框2");
inline const QString kBrokenHeartReaction = QStringLiteral("单选框5");
inline const QString kHeartCount = QStringLiteral("编辑框96");
inline const QString kBrokenHeartCount = QStringLiteral("编辑框97");

// A new share.
inline const QString kNewName = QStringLiteral("编辑框101");
inline const QString kNewTime = QStringLiteral("编辑框102");
inline const QString kNewAmount = QStringLiteral("编辑框103");
inline const QString kNewIsMine = QStringLiteral("选择框11");
inline const QString kNewHeart = QStringLiteral("单选框6");
inline const QString kNewBrokenHeart = QStringLiteral("单选框7");
inline const QString kNewBestLuck = QStringLiteral("选择框13");
inline const QString kNewIcon = QStringLiteral("Icon_20_list");
inline const QString kImportNewAvatar = QStringLiteral("按钮_20_list_导入头像");
inline const QString kRandomNewAvatar = QStringLiteral("按钮_20_list_随机头像");
inline const QString kAddButton = QStringLiteral("按钮34");
inline const QString kDeleteButton = QStringLiteral("按钮24");
inline const QString kShareList = QStringLiteral("List_20"); // the claimed shares

inline const QStringList kReactionButtons{kNoReaction, kHeartReaction, kBrokenHeartReaction};

inline const QStringList kTabControls{
    kSenderName,
    kTotalAmount,
    kTitle,
    kCommandPacket,
    kShareCount,
    kRemaining,
    kSenderIcon,
    kImportSenderAvatar,
    kRandomSenderAvatar,
    kReactionGroup,
    kNoReaction,
    kHeartReaction,
    kBrokenHeartReaction,
    kHeartCount,
    kBrokenHeartCount,
    kNewName,
    kNewTime,
    kNewAmount,
    kNewIsMine,
    kNewHeart,
    kNewBrokenHeart,
    kNewBestLuck,
    kNewIcon,
    kImportNewAvatar,
    kRandomNewAvatar,
    kAddButton,
    kDeleteButton,
    kShareList,
};

} // namespace kelvora::pages::reactions_detail
