// The controls of the bank-card wallets' editors (page types 23 and 26) by name, buttons
// included. Both editors have the same parts, so each is one Editor of names.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvora::pages::wallets {

struct Editor {
    QString cardList;       // the list view of the cards
    QString balance;        // the editor box captioned "余额"
    QString coins;          // the editor box captioned "Q币"
    QString bank;           // "银行名称:"
    QString kind;           // "类型": "储蓄卡", "信用卡"
    QString tail;           // "尾号"
    QString icon;           // the card's picture
    QString loadIcon;       // "载入"
    QString add;            // "加入"
    QString removeSelected; // "删除指定"
    QString removeAll;      // "全部删除"
    QString refresh;        // "刷新列表"
    QString emptySelection; // what "删除指定" says without a selected row

    QStringList controls() const
    {
        return {cardList, balance,  coins, bank,           kind,      tail,
                icon,     loadIcon, add,   removeSelected, removeAll, refresh};
    }
};

inline const Editor kWallet23{
    .cardList = QStringLiteral("list_23"),
    .balance = QStringLiteral("编辑框124"),
    .coins = QStringLiteral("编辑框127"),
    .bank = QStringLiteral("编辑框125"),
    .kind = QStringLiteral("组合框22"),
    .tail = QStringLiteral("编辑框123"),
    .icon = QStringLiteral("Icon_23"),
    .loadIcon = QStringLiteral("按钮_23_导入头像1"),
    .add = QStringLiteral("按钮10"),
    .removeSelected = QStringLiteral("按钮_23_deleteitme"),
    .removeAll = QStringLiteral("按钮_23_Alldispose"),
    .refresh = QStringLiteral("按钮_23_AllRefresh"),
    .emptySelection = QStringLiteral("您未选择项目!list_23"),
};

inline const Editor kWallet26{
    .cardList = QStringLiteral("list_26"),
    .balance = QStringLiteral("编辑框142"),
    .coins = QStringLiteral("编辑框143"),
    .bank = QStringLiteral("编辑框145"),
    .kind = QStringLiteral("组合框23"),
    .tail = QStringLiteral("编辑框144"),
    .icon = QStringLiteral("Icon_26"),
    .loadIcon = QStringLiteral("按钮_23_导入头像3"),
    .add = QStringLiteral("按钮27"),
    .removeSelected = QStringLiteral("按钮_23_deleteitme3"),
    .removeAll = QStringLiteral("按钮_23_Alldispose3"),
    .refresh = QStringLiteral("按钮_23_AllRefresh1"),
    .emptySelection = QStringLiteral("您未选择项目!list_26"),
};

} // namespace kelvora::pages::wallets
