// The controls of the transfer receipt's editor (tab "2" of "选择夹3") by name, buttons
// included. The payment success screen (28) has an editor tab without controls.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvora::pages::transfer_receipt {

inline const QString kGroup = QStringLiteral("分组框12");
inline const QString kOwnReceipt = QStringLiteral("单选框_2_自己");   // "自己收钱"
inline const QString kOtherReceipt = QStringLiteral("单选框_2_对方"); // "对方收钱"
inline const QString kNameLabel = QStringLiteral("标签84");           // "对面名字："
inline const QString kName = QStringLiteral("编辑框79");
inline const QString kAmount = QStringLiteral("编辑框28");
inline const QString kTransferTime = QStringLiteral("编辑框29");
inline const QString kReceiptTime = QStringLiteral("编辑框30");
inline const QString kSmartTime = QStringLiteral("按钮_2_智能时间");

inline const QStringList kReceivers{kOwnReceipt, kOtherReceipt};

inline const QStringList kTabControls{
    kGroup, kOwnReceipt, kOtherReceipt, kNameLabel, kName, kAmount, kTransferTime, kReceiptTime, kSmartTime,
};

} // namespace kelvora::pages::transfer_receipt
