// The controls of the bill list's editor (tab "15" of "选择夹3") by name, buttons included.
// The GUI's widgets carry these names; the handlers and the page read and write them.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvora::pages::bill_list {

inline const QString kGroup = QStringLiteral("分组框17");
inline const QString kEntryList = QStringLiteral("list_15"); // the bill entries, one row each

// The fields an entry is made from.
inline const QString kDay = QStringLiteral("组合框9");    // its text: the day heading
inline const QString kTime = QStringLiteral("编辑框65");  // the time below it
inline const QString kLevel = QStringLiteral("组合框16"); // selected index: the badge level
inline const QString kAmount = QStringLiteral("编辑框66");
inline const QString kNote = QStringLiteral("编辑框67");
inline const QString kAvatar = QStringLiteral("Icon_15_List");

inline const QString kImportAvatar = QStringLiteral("按钮_15_导入头像");
inline const QString kRandomAvatar = QStringLiteral("按钮_15_随机头像");
inline const QString kAddEntry = QStringLiteral("按钮_15_插入项目");
inline const QString kSetEntry = QStringLiteral("按钮_15_设置项目");
inline const QString kDeleteEntry = QStringLiteral("按钮_15_删除项目");
inline const QString kDeleteAll = QStringLiteral("按钮_15_全部删除");

inline const QStringList kTabControls{
    kGroup,  kEntryList,    kDay,          kTime,     kLevel,    kAmount,      kNote,
    kAvatar, kImportAvatar, kRandomAvatar, kAddEntry, kSetEntry, kDeleteEntry, kDeleteAll,
};

} // namespace kelvora::pages::bill_list
