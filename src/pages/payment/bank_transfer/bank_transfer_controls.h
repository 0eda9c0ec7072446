// The controls of the bank-transfer editors by name: the editor of page 7 (group box
// "分组框13" and the choosers beside it) and the shared editor of pages 10 and 11. The GUI's
// widgets carry these names; the handlers and the page read and write them.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvora::pages::bank_transfer {

// Page 7.
inline const QString kGroup = QStringLiteral("分组框13");
inline const QString kDirection = QStringLiteral("组合框2"); // to the bank / from the bank
inline const QString kStatus = QStringLiteral("组合框3");    // processing / done
inline const QString kKind = QStringLiteral("组合框13");     // "普通转账", "銀行卡转账"
inline const QString kAmount = QStringLiteral("编辑框31");   // "交易金额:"
inline const QString kFee = QStringLiteral("编辑框43");      // "服务费:"
inline const QString kBank = QStringLiteral("编辑框35");
inline const QString kCardDigits = QStringLiteral("编辑框37");     // "银行数字:"
inline const QString kCardHolder = QStringLiteral("编辑框40");     // "银行持有人:"
inline const QString kReason = QStringLiteral("编辑框41");         // "理由:"
inline const QString kArrival = QStringLiteral("编辑框36");        // "到款时间:"
inline const QString kPayment = QStringLiteral("编辑框38");        // "付款明细:"
inline const QString kPaidTime = QStringLiteral("编辑框32");       // beside "付款成功"
inline const QString kProcessingTime = QStringLiteral("编辑框33"); // beside "银行处理中"
inline const QString kArrivedTime = QStringLiteral("编辑框34");    // beside "到账成功"
inline const QString kQuestionBand = QStringLiteral("选择框3");    // "显示对此订单有疑问…"
inline const QString kNotifyRow = QStringLiteral("选择框8");       // "显示通知对方…"
inline const QString kIcon = QStringLiteral("Icon_7");
inline const QString kHolderLabel = QStringLiteral("标签48");
inline const QString kDigitsLabel = QStringLiteral("标签42");
inline const QString kArrivalLabel = QStringLiteral("标签41");
inline const QString kReasonLabel = QStringLiteral("标签49");
inline const QString kPaymentLabel = QStringLiteral("标签43");
inline const QString kProgressTimes = QStringLiteral("按钮_7_取时间");
inline const QString kImportIcon = QStringLiteral("按钮_7_导入头像");

// Shown only while paying to the bank, caption before field.
inline const QStringList kPayingFields{kHolderLabel, kCardHolder,  kDigitsLabel, kCardDigits,   kArrivalLabel,
                                       kArrival,     kReasonLabel, kReason,      kPaymentLabel, kPayment};

inline const QStringList kTabControls{
    kGroup,       kDirection,    kStatus,        kKind,       kAmount,      kFee,         kBank,
    kCardDigits,  kCardHolder,   kReason,        kArrival,    kPayment,     kPaidTime,    kProcessingTime,
    kArrivedTime, kQuestionBand, kNotifyRow,     kIcon,       kHolderLabel, kDigitsLabel, kArrivalLabel,
    kReasonLabel, kPaymentLabel, kProgressTimes, kImportIcon,
};

// Pages 10 and 11.
namespace transfer {
inline const QString kAmount = QStringLiteral("编辑框51");  // "头部金额:"
inline const QString kName = QStringLiteral("编辑框53");    // "对面名称:"
inline const QString kAccount = QStringLiteral("编辑框52"); // "对方帐号:"
inline const QString kReason = QStringLiteral("编辑框55");  // "转款理由:"
inline const QString kCreated = QStringLiteral("编辑框54"); // "创建时间:"
inline const QString kPayment = QStringLiteral("编辑框56"); // "付款明细:" (page 11)
inline const QString kPaymentLabel = QStringLiteral("标签63");
inline const QString kKind = QStringLiteral("组合框8");    // "普通转账", "銀行卡转账" (page 11)
inline const QString kStatus = QStringLiteral("组合框11"); // "处理中", "交易成功"
inline const QString kMembership = QStringLiteral("组合框6");
inline const QString kQuestionBand = QStringLiteral("选择框2");
inline const QString kIcon = QStringLiteral("Icon_10_11");
inline const QString kSmartTime = QStringLiteral("按钮_10_11_时间");
inline const QString kRandomName = QStringLiteral("按钮_10_11_随机名字");
inline const QString kRandomAccount = QStringLiteral("按钮_10_11_随机帐号");
inline const QString kRandomAvatar = QStringLiteral("按钮_10_11_随机头像");
inline const QString kImportAvatar = QStringLiteral("按钮_10_11_导入头像");

// The picture boxes the random-avatar button of pages 10 and 11 fills with one avatar: its
// own and those of the other editors that show the same person.
inline const QStringList kSharedAvatarBoxes{
    QStringLiteral("icon_3_4"), QStringLiteral("Icon_5"),
    QStringLiteral("Icon_1"),   kIcon,
    QStringLiteral("Icon_14"),  QStringLiteral("Icon_15_List"),
    QStringLiteral("Icon_19"),  QStringLiteral("Icon_20"),
};

inline const QStringList kTabControls{
    kAmount,       kName,       kAccount,       kReason,       kCreated,      kPayment,
    kPaymentLabel, kKind,       kStatus,        kMembership,   kQuestionBand, kIcon,
    kSmartTime,    kRandomName, kRandomAccount, kRandomAvatar, kImportAvatar,
};
} // namespace transfer

} // namespace kelvora::pages::bank_transfer
