// The controls of the QQ red-packet detail editor (page tab "24") by name, buttons included.
// The GUI's widgets carry these names; the handlers and the page read and write them.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvora::pages::curved_detail {

// The packet, read while drawing.
inline const QString kSenderName = QStringLiteral("编辑框128");
inline const QString kGreeting = QStringLiteral("编辑框129");   // "问候语"
inline const QString kTotal = QStringLiteral("编辑框130");      // "总金额", shown as typed
inline const QString kShareCount = QStringLiteral("编辑框131"); // "红包个数"
inline const QString kSenderIcon = QStringLiteral("Icon_24");
inline const QString kImportSenderIcon = QStringLiteral("按钮_24_导入头像");
inline const QString kRandomSenderIcon = QStringLiteral("按钮_24_随机头像");
inline const QString kOwnPacket = QStringLiteral("选择框23"); // "自己的红包": "继续发送"

// The next claimed share.
inline const QString kClaimName = QStringLiteral("编辑框133");   // "领取名称"
inline const QString kClaimTime = QStringLiteral("编辑框134");   // "时间"
inline const QString kClaimAmount = QStringLiteral("编辑框132"); // "金额"
inline const QString kClaimIcon = QStringLiteral("Icon_24_item");
inline const QString kImportClaimIcon = QStringLiteral("按钮_23_导入头像2");
inline const QString kRandomClaimIcon = QStringLiteral("按钮_24_随机头像1");

// The shares and their buttons.
inline const QString kAddClaim = QStringLiteral("按钮14");
inline const QString kDeleteClaim = QStringLiteral("按钮_23_deleteitme1");
inline const QString kDeleteAllClaims = QStringLiteral("按钮_23_Alldispose1");
inline const QString kRefreshList = QStringLiteral("按钮11");
inline const QString kClaimList = QStringLiteral("List_24"); // name, time, amount, "有数据"/"无数据"

inline const QStringList kTabControls{
    kSenderName,       kGreeting,         kTotal,           kShareCount,      kSenderIcon,
    kImportSenderIcon, kRandomSenderIcon, kOwnPacket,       kClaimName,       kClaimTime,
    kClaimAmount,      kClaimIcon,        kImportClaimIcon, kRandomClaimIcon, kAddClaim,
    kDeleteClaim,      kDeleteAllClaims,  kRefreshList,     kClaimList,
};

} // namespace kelvora::pages::curved_detail
