// The controls of the QQ red-packet records editor (page tab "25") by name, buttons included.
// The GUI's widgets carry these names; the handlers, the page and its title bar read them.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvora::pages::ranking_records {

// The summary, read while drawing.
inline const QString kUserName = QStringLiteral("编辑框135");    // in "%s共收到"
inline const QString kPacketCount = QStringLiteral("编辑框137"); // "%d个"
inline const QString kTotal = QStringLiteral("编辑框136");       // "个  总金额"
inline const QString kYear = QStringLiteral("编辑框138");        // "年": the title bar's year
inline const QString kUserIcon = QStringLiteral("Icon_25");
inline const QString kImportUserIcon = QStringLiteral("按钮_25_导入头像1");
inline const QString kRandomUserIcon = QStringLiteral("按钮_25_随机头像2");
inline const QString kReceivedView = QStringLiteral("单选框12"); // "我收到的"
inline const QString kSentView = QStringLiteral("单选框15");     // "我发送的"

// The next record.
inline const QString kRecordName = QStringLiteral("编辑框141");   // "领取名称"
inline const QString kRecordDate = QStringLiteral("编辑框139");   // "时间"
inline const QString kRecordAmount = QStringLiteral("编辑框140"); // "金额"

// The records and their buttons.
inline const QString kAddRecord = QStringLiteral("按钮26");
inline const QString kDeleteRecord = QStringLiteral("按钮_23_deleteitme2");
inline const QString kDeleteAllRecords = QStringLiteral("按钮_23_Alldispose2");
inline const QString kRefreshList = QStringLiteral("按钮23");
inline const QString kRecordList = QStringLiteral("List_25"); // name, date, amount

inline const QStringList kViews{kReceivedView, kSentView};

inline const QStringList kTabControls{
    kUserName,       kPacketCount,    kTotal,        kYear,         kUserIcon,
    kImportUserIcon, kRandomUserIcon, kReceivedView, kSentView,     kRecordName,
    kRecordDate,     kRecordAmount,   kAddRecord,    kDeleteRecord, kDeleteAllRecords,
    kRefreshList,    kRecordList,
};

} // namespace kelvora::pages::ranking_records
