// The QQ red-packet detail (24) and records (25) editor tabs through their buttons: the list
// views follow the shares and records, the warning without a selection, and the preview shows
// each change.
#include "gui_fixture.h"

#include "pages/packet/curved_detail/curved_detail_controls.h"
#include "pages/packet/curved_detail/curved_detail_lists.h"
#include "pages/packet/ranking_records/ranking_records_controls.h"
#include "pages/packet/ranking_records/ranking_records_lists.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace kelvora::test {

namespace detail = pages::curved_detail;
namespace records = pages::ranking_records;

// Gives the red-packet tests helpers to type into fields and to read list-view rows as text.
class RedPacketEditorTest : public ShellTest {
protected:
    // The box is cleared first, then filled by real key events, so handlers driven by typing run.
    void type(const QString& name, const QString& text)
    {
        auto* box = widget<QLineEdit>(name);
        box->clear();
        QTest::keyClicks(box, text);
    }
    QTreeWidget* list(const QString& name) { return widget<QTreeWidget>(name); }
    // Returns the texts of one row, column by column. An index with no row gives a null item, and
    // the loop then yields an empty list.
    QStringList row(const QString& name, int index)
    {
        QStringList cells;
        const QTreeWidgetItem* item = list(name)->topLevelItem(index);
        for (int column = 0; item && column < item->columnCount(); ++column)
            cells << item->text(column);
        return cells;
    }
};

TEST_F(RedPacketEditorTest, DetailButtonsChangeTheSharesTheListAndThePreview)
{
    choosePage(24);
    ASSERT_EQ(workspace->pageType, 24);
    // Page 24 starts with 20 claim rows, matching the share count of 20.
    EXPECT_EQ(list(detail::kClaimList)->topLevelItemCount(), 20);
    EXPECT_EQ(widget<QLineEdit>(detail::kShareCount)->text(), QStringLiteral("20"));

    QImage before = preview();
    prompter.answers = {true};
    click(detail::kDeleteAllClaims);
    // Messages from the delete-all are dropped, so later checks on messageTexts see only the
    // warnings that follow.
    prompter.messages.clear();
    EXPECT_EQ(list(detail::kClaimList)->topLevelItemCount(), 0);
    EXPECT_TRUE(pages::curvedDetailLists(*workspace).claims.empty());
    EXPECT_NE(preview(), before);

    type(detail::kClaimName, QStringLiteral("Ann"));
    type(detail::kClaimTime, QStringLiteral("09:41:00"));
    type(detail::kClaimAmount, QStringLiteral("6.66"));
    before = preview();
    click(detail::kAddClaim);
    ASSERT_EQ(list(detail::kClaimList)->topLevelItemCount(), 1);
    EXPECT_EQ(row(detail::kClaimList, 0), (QStringList{QStringLiteral("Ann"), QStringLiteral("09:41:00"),
                                                       QStringLiteral("6.66"), QStringLiteral("有数据")}));
    EXPECT_NE(preview(), before);

    // "继续发送" shows when the packet is the user's own.
    before = preview();
    widget<QCheckBox>(detail::kOwnPacket)->click();
    EXPECT_NE(preview(), before);

    before = preview();
    click(detail::kRandomSenderIcon);
    EXPECT_NE(preview(), before);

    // Both the selection and the current item are cleared, so the delete has no row to act on.
    list(detail::kClaimList)->clearSelection();
    list(detail::kClaimList)->setCurrentItem(nullptr);
    click(detail::kDeleteClaim);
    // The warning ends with the name of the list it refers to. The row count shows nothing was
    // deleted.
    ASSERT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("您未选择项目!list_24")});
    EXPECT_EQ(prompter.messages.back().caption, QStringLiteral("Kelvora"));
    EXPECT_EQ(list(detail::kClaimList)->topLevelItemCount(), 1);

    list(detail::kClaimList)->setCurrentItem(list(detail::kClaimList)->topLevelItem(0));
    before = preview();
    prompter.answers = {true};
    click(detail::kDeleteClaim);
    EXPECT_EQ(list(detail::kClaimList)->topLevelItemCount(), 0);
    EXPECT_NE(preview(), before);
}

TEST_F(RedPacketEditorTest, RecordsButtonsChangeTheRecordsTheTabsAndThePreview)
{
    choosePage(25);
    ASSERT_EQ(workspace->pageType, 25);
    // Page 25 starts with 10 records, with the received view selected.
    EXPECT_EQ(list(records::kRecordList)->topLevelItemCount(), 10);
    EXPECT_TRUE(widget<QRadioButton>(records::kReceivedView)->isChecked());

    QImage before = preview();
    widget<QRadioButton>(records::kSentView)->click();
    // The radio choice is stored in the workspace form, not only in the widget.
    EXPECT_TRUE(workspace->form.checked(records::kSentView));
    EXPECT_NE(preview(), before);

    type(records::kRecordName, QStringLiteral("Bo"));
    type(records::kRecordAmount, QStringLiteral("8"));
    before = preview();
    click(records::kAddRecord);
    ASSERT_EQ(list(records::kRecordList)->topLevelItemCount(), 11);
    EXPECT_EQ(
        row(records::kRecordList, 10),
        (QStringList{QStringLiteral("Bo"), QStringLiteral("2017-01-01 12:00:00"), QStringLiteral("8")}));
    // The add also appends to the workspace's record list.
    EXPECT_EQ(pages::rankingRecordsLists(*workspace).records.back().name, QStringLiteral("Bo"));

    list(records::kRecordList)->setCurrentItem(nullptr);
    click(records::kDeleteRecord);
    EXPECT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("您未选择项目!list_25")});

    list(records::kRecordList)->setCurrentItem(list(records::kRecordList)->topLevelItem(0));
    prompter.answers = {true};
    click(records::kDeleteRecord);
    // With a row current and the question answered yes, one of the 11 records is removed.
    EXPECT_EQ(list(records::kRecordList)->topLevelItemCount(), 10);

    before = preview();
    prompter.answers = {true};
    click(records::kDeleteAllRecords);
    EXPECT_EQ(list(records::kRecordList)->topLevelItemCount(), 0);
    EXPECT_NE(preview(), before);

    click(records::kRefreshList);
    // After delete-all, refreshing rebuilds the view from the empty record list, so it stays
    // empty.
    EXPECT_EQ(list(records::kRecordList)->topLevelItemCount(), 0);
}

} // namespace kelvora::test
