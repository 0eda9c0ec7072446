// The list views show what the user sees: the chats name their sides (and follow a renamed
// side), missing second texts are empty cells, the card lists say "有" and show the colour as a
// swatch. What is shown never flows back into the stored rows.
#include "gui_fixture.h"

#include <QColor>
#include <QLineEdit>
#include <QTreeWidget>

namespace kelvora::test {

using ListCellsTest = ShellTest;

namespace {

QStringList shownColumn(const QTreeWidget* list, int column)
{
    QStringList cells;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        cells << list->topLevelItem(row)->text(column);
    return cells;
}

} // namespace

TEST_F(ListCellsTest, TheChatsNameTheirSidesAndFollowARename)
{
    struct Chat {
        int page;
        const char16_t* list;
        const char16_t* otherName;
    };
    for (const Chat& chat : {Chat{16, u"List_16_21", u"编辑框69"}, Chat{17, u"list_17", u"编辑框1"}}) {
        choosePage(chat.page);
        const QString listName = QString::fromUtf16(chat.list);
        auto* list = widget<QTreeWidget>(listName);
        const QStringList stored = workspace->form.items(listName);
        ASSERT_FALSE(stored.isEmpty());

        auto* name = widget<QLineEdit>(QString::fromUtf16(chat.otherName));
        name->setText(QStringLiteral("Ōrin 欧林"));
        const QStringList senders = shownColumn(list, 1);
        for (int row = 0; row < stored.size(); ++row) {
            const QStringList cells = stored[row].split(u'\t');
            const QString& kind = cells[0];
            const QString expected = kind == QStringLiteral("系统提示") || kind == QStringLiteral("时间")
                                         ? QString()
                                     : cells[1] == QStringLiteral("1") ? QStringLiteral("我")
                                                                       : QStringLiteral("Ōrin 欧林");
            if (kind != QStringLiteral("接收红包") && kind != QStringLiteral("收到红包")) {
                EXPECT_EQ(senders[row], expected) << chat.page << " row " << row;
            }
            EXPECT_NE(list->topLevelItem(row)->text(3), QStringLiteral("NULL"));
        }
        EXPECT_TRUE(senders.contains(QStringLiteral("我")));

        name->clear();
        EXPECT_TRUE(shownColumn(list, 1).contains(QStringLiteral("对方")))
            << "an empty name still names the side";
        // Choosing a row stores nothing that was only shown.
        list->setCurrentItem(list->topLevelItem(1));
        EXPECT_EQ(workspace->form.items(listName), stored);
        EXPECT_EQ(workspace->form.selectedIndex(listName), 1);
    }
}

TEST_F(ListCellsTest, TheCardListsSayWhetherAnIconShowsAndShowTheColour)
{
    choosePage(9);
    auto* cards = widget<QTreeWidget>(QStringLiteral("list_9"));
    const QStringList stored = workspace->form.items(QStringLiteral("list_9"));
    ASSERT_FALSE(stored.isEmpty());
    const QStringList cells = stored[0].split(u'\t');
    const QTreeWidgetItem* first = cards->topLevelItem(0);
    EXPECT_EQ(first->text(0), QStringLiteral("有"));
    const auto argb = static_cast<quint32>(cells[2].toInt());
    EXPECT_EQ(first->text(2), QColor::fromRgba(argb).name().toUpper());
    EXPECT_EQ(first->data(2, Qt::DecorationRole).value<QColor>(), QColor::fromRgba(argb));

    choosePage(23);
    click(QStringLiteral("按钮10")); // 加入: a card of the fields' sample values
    auto* wallet = widget<QTreeWidget>(QStringLiteral("list_23"));
    ASSERT_GT(wallet->topLevelItemCount(), 0);
    for (const QString& shown : shownColumn(wallet, 0))
        EXPECT_EQ(shown, QStringLiteral("有"));
}

} // namespace kelvora::test
