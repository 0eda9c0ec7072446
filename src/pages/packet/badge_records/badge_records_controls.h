// The controls of the red-packet records editor (tab "19") by name. The GUI's widgets carry
// these names; the handlers and the page read and write them.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvora::pages::badge_records {

// The header and the two tabs.
inline const QString kUserName = QStringLiteral("编辑框88");
inline const QString kUserIcon = QStringLiteral("Icon_19");
inline const QString kImportAvatar = QStringLiteral("按钮_19_导入头像");
inline const QString kRandomAvatar = QStringLiteral("按钮_19_随机头像");
inline const QString kTabCombo = QStringLiteral("组合框18"); // 0 received, 1 sent
inline const QString kReceivedTotal = QStringLiteral("编辑框89");
inline const QString kReceivedCount = QStringLiteral("编辑框91");
inline const QString kSentTotal = QStringLiteral("编辑框90");
inline const QString kSentCount = QStringLiteral("编辑框92");
inline const QString kYear = QStringLiteral("编辑框98"); // shown by the title bar

// A new record.
inline const QString kNewName = QStringLiteral("编辑框104");
inline const QString kNewDate = QStringLiteral("编辑框105");
inline const QString kNewAmount = QStringLiteral("编辑框106");
inline const QString kTypeNone = QStringLiteral("单选框8");
inline const QString kTypeCommand = QStringLiteral("单选框9");   // "令"
inline const QString kTypeGroup = QStringLiteral("单选框10");    // "拼"
inline const QString kTypeGrouping = QStringLiteral("单选框11"); // "拼中"
inline const QString kAddButton = QStringLiteral("按钮18");
inline const QString kDeleteButton = QStringLiteral("按钮21");
inline const QString kRecordList = QStringLiteral("List_19");

inline const QStringList kTypeGroupButtons{kTypeNone, kTypeCommand, kTypeGroup, kTypeGrouping};

inline const QStringList kTabControls{
    kUserName,    kUserIcon,  kImportAvatar, kRandomAvatar, kTabCombo,     kReceivedTotal, kReceivedCount,
    kSentTotal,   kSentCount, kYear,         kNewName,      kNewDate,      kNewAmount,     kTypeNone,
    kTypeCommand, kTypeGroup, kTypeGrouping, kAddButton,    kDeleteButton, kRecordList,
};

} // namespace kelvora::pages::badge_records
