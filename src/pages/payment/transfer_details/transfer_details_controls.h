// The controls of the transfer-details editors by name: the shared editor of pages 3 and 4
// (tab "3/4" of "选择夹3") and the editor of page 18 (its own tab, group box "分组框8"). The
// GUI's widgets carry these names; the handlers and the page read and write them.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvora::pages::transfer_details {

// Pages 3 and 4.
inline const QString kAmount = QStringLiteral("编辑框12");     // "头部金额:"
inline const QString kCreated = QStringLiteral("编辑框13");    // "创建时间:"
inline const QString kName = QStringLiteral("编辑框14");       // "对面名称:"
inline const QString kAccount = QStringLiteral("编辑框15");    // "对方帐号:"
inline const QString kNote = QStringLiteral("编辑框16");       // "转款说明:"
inline const QString kPayment = QStringLiteral("编辑框17");    // "付款明细:" (page 4)
inline const QString kPaymentLabel = QStringLiteral("标签22"); // its caption
inline const QString kStatus = QStringLiteral("组合框7");      // "交易成功", "处理中"
inline const QString kMembership = QStringLiteral("组合框4");  // "无" … "钻石会员"
inline const QString kKind = QStringLiteral("组合框17");       // "普通转账", "銀行卡转账" (page 4)
inline const QString kAvatar = QStringLiteral("icon_3_4");
inline const QString kSmartTime = QStringLiteral("按钮_3_4_时间");
inline const QString kRandomName = QStringLiteral("按钮_3_4_随机名字");
inline const QString kRandomAccount = QStringLiteral("按钮_3_4_随机帐号");
inline const QString kRandomAvatar = QStringLiteral("按钮_3_4_随机头像");
inline const QString kImportAvatar = QStringLiteral("按钮_3_4_导入头像");

inline const QStringList kTabControls{
    kAmount,     kCreated, kName,   kAccount,   kNote,       kPayment,       kPaymentLabel, kStatus,
    kMembership, kKind,    kAvatar, kSmartTime, kRandomName, kRandomAccount, kRandomAvatar, kImportAvatar,
};

// Page 18.
namespace bank_card {
inline const QString kGroup = QStringLiteral("分组框8");
inline const QString kName = QStringLiteral("编辑框122");   // "支付宝用户:"
inline const QString kNote = QStringLiteral("编辑框107");   // "说明:"
inline const QString kAmount = QStringLiteral("编辑框87");  // "交易金额:"
inline const QString kStatus = QStringLiteral("组合框19");  // "交易状态:"
inline const QString kCreated = QStringLiteral("编辑框20"); // "创建时间:"
inline const QString kArrival = QStringLiteral("编辑框18"); // "到款时间:"
inline const QString kBank = QStringLiteral("编辑框19");
inline const QString kCardDigits = QStringLiteral("编辑框80");     // "银行数字:"
inline const QString kCardHolder = QStringLiteral("编辑框82");     // "银行持有人:"
inline const QString kReason = QStringLiteral("编辑框81");         // "理由:"
inline const QString kPayment = QStringLiteral("编辑框83");        // "付款明细:"
inline const QString kPaidTime = QStringLiteral("编辑框86");       // beside "付款成功"
inline const QString kProcessingTime = QStringLiteral("编辑框85"); // beside "银行处理中"
inline const QString kArrivedTime = QStringLiteral("编辑框84");    // beside "到账成功"
inline const QString kIcon = QStringLiteral("Icon_18");
inline const QString kImportIcon = QStringLiteral("按钮_18_导入图片");
inline const QString kSmartTime = QStringLiteral("按钮_18_时间");
inline const QString kProgressTimes = QStringLiteral("按钮_18_取时间2");

inline const QStringList kTabControls{
    kGroup,       kName,       kNote,       kAmount,    kStatus,        kCreated,  kArrival,
    kBank,        kCardDigits, kCardHolder, kReason,    kPayment,       kPaidTime, kProcessingTime,
    kArrivedTime, kIcon,       kImportIcon, kSmartTime, kProgressTimes,
};
} // namespace bank_card

} // namespace kelvora::pages::transfer_details
