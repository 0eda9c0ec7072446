// The bill list's editor tab through its buttons: the sample entries in the list view, adding,
// the row selection refilling the editors, setting, deleting one and deleting all.
#include "gui_fixture.h"

#include "app/main_form.h"
#include "pages/payment/bill_list/bill_list_controls.h"
#include "pages/payment/bill_list/bill_list_lists.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

namespace kelvora::test {

using namespace pages::bill_list;

class BillListEditorTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        choosePage(15);
        ASSERT_EQ(workspace->pageType, 15);
    }
    QTreeWidget* list() { return widget<QTreeWidget>(kEntryList); }
    QStringList row(int index)
    {
        QStringList cells;
        const QTreeWidgetItem* item = list()->topLevelItem(index);
        for (int column = 0; column < list()->columnCount(); ++column)
            cells << item->text(column);
        return cells;
    }
    void type(const QString& name, const QString& text)
    {
        auto* box = widget<QLineEdit>(name);
        box->selectAll();
        box->insert(text); // as typed: QTest's key clicks are ASCII only
    }
    void select(int index) { list()->setCurrentItem(list()->topLevelItem(index)); }
    const std::vector<pages::BillEntry>& entries() { return pages::billLists(*workspace).entries; }
};

TEST_F(BillListEditorTest, AddSelectSetAndDeleteKeepTheListViewAndTheBillInStep)
{
    ASSERT_EQ(list()->topLevelItemCount(), 10);
    EXPECT_EQ(row(0),
              (QStringList{QStringLiteral("今天"), QStringLiteral("12:00"), QStringLiteral("有数据"),
                           QStringLiteral("大众"), QStringLiteral("+520.00"), QStringLiteral("Kelvora")}));

    // Added from the editors; the avatar box gets a new random avatar.
    const QByteArray avatar = workspace->form.picture(kAvatar);
    type(kAmount, QStringLiteral("-88.8"));
    type(kNote, QStringLiteral("饭钱"));
    widget<QComboBox>(kLevel)->setCurrentIndex(4);
    widget<QComboBox>(kDay)->setCurrentIndex(1);
    click(kAddEntry);
    ASSERT_EQ(list()->topLevelItemCount(), 11);
    EXPECT_EQ(row(10),
              (QStringList{QStringLiteral("昨天"), QStringLiteral("12:00"), QStringLiteral("有数据"),
                           QStringLiteral("钻石"), QStringLiteral("-88.8"), QStringLiteral("饭钱")}));
    EXPECT_EQ(entries().at(10).picture, avatar);
    EXPECT_NE(workspace->form.picture(kAvatar), avatar);

    // Choosing a row shows its entry in the editors.
    select(0);
    EXPECT_EQ(widget<QLineEdit>(kAmount)->text(), QStringLiteral("+520.00"));
    select(10);
    EXPECT_EQ(widget<QLineEdit>(kAmount)->text(), QStringLiteral("-88.8"));
    EXPECT_EQ(widget<QLineEdit>(kNote)->text(), QStringLiteral("饭钱"));
    EXPECT_EQ(widget<QComboBox>(kLevel)->currentIndex(), 4);
    EXPECT_EQ(widget<QComboBox>(kDay)->currentText(), QStringLiteral("昨天"));
    EXPECT_EQ(workspace->form.picture(kAvatar), avatar);

    // Set rewrites the selected entry and its row; the screen shows it.
    select(3);
    const QImage before = preview();
    type(kAmount, QStringLiteral("+1314.5"));
    widget<QComboBox>(kDay)->setEditText(QStringLiteral("12月1日"));
    click(kSetEntry);
    EXPECT_EQ(entries().at(3).amount, QStringLiteral("+1314.5"));
    EXPECT_EQ(row(3).at(0), QStringLiteral("12月1日"));
    EXPECT_EQ(row(3).at(4), QStringLiteral("+1314.5"));
    QTRY_VERIFY(preview() != before);

    // Delete takes the selected row away once confirmed; without a selection it refuses.
    prompter.answers = {true};
    click(kDeleteEntry);
    ASSERT_EQ(list()->topLevelItemCount(), 10);
    EXPECT_EQ(entries().size(), 10u);
    EXPECT_NE(row(3).at(4), QStringLiteral("+1314.5"));
    EXPECT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("是否确认删除该项目?！")});
    prompter.messages.clear();
    click(kDeleteEntry);
    click(kSetEntry);
    EXPECT_EQ(messageTexts(), (std::vector<QString>{QStringLiteral("当前选中项目有误!"),
                                                    QStringLiteral("当前选中项目有误!")}));
    EXPECT_EQ(list()->topLevelItemCount(), 10);
}

TEST_F(BillListEditorTest, DeleteAllEmptiesOnlyWhenConfirmedAndLeavingThePageDropsTheBill)
{
    prompter.answers = {false, true};
    click(kDeleteAll);
    EXPECT_EQ(list()->topLevelItemCount(), 10);
    click(kDeleteAll);
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(messageTexts(), (std::vector<QString>{QStringLiteral("是否确认全部删除所有？"),
                                                    QStringLiteral("是否确认全部删除所有？")}));

    // Leaving the page drops the bill; coming back starts with ten entries again.
    choosePage(2);
    EXPECT_TRUE(entries().empty());
    choosePage(15);
    EXPECT_EQ(list()->topLevelItemCount(), 10);
}

} // namespace kelvora::test
