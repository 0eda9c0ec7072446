// The controls of the card wall's editor (page type 9) by name, buttons included. The GUI's
// widgets carry these names; the handlers and the page read and write them.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvora::pages::card_wall {

inline const QString kCardList = QStringLiteral("list_9"); // the cards
inline const QString kName = QStringLiteral("编辑框49");
inline const QString kAmount = QStringLiteral("编辑框50");
inline const QString kUnit = QStringLiteral("编辑框108");
inline const QString kColour = QStringLiteral("selectcolor_9"); // tag: 0x00BBGGRR as decimal text
inline const QString kIcon = QStringLiteral("Icon_9_list");     // tag: its background, as kColour
inline const QString kQuickFill = QStringLiteral("组合框20");
inline const QString kLoadIcon = QStringLiteral("按钮_9_导入头像");
inline const QString kAdd = QStringLiteral("按钮25");
inline const QString kRemoveSelected = QStringLiteral("按钮16");
inline const QString kRemoveAll = QStringLiteral("按钮_9_Alldispose");
inline const QString kRefresh = QStringLiteral("按钮_9_AllRefresh");

inline const QStringList kTabControls{
    kCardList,  kName,     kAmount, kUnit,           kColour,    kIcon,
    kQuickFill, kLoadIcon, kAdd,    kRemoveSelected, kRemoveAll, kRefresh,
};

} // namespace kelvora::pages::card_wall
