// The red-packet records, red-packet detail and incoming-call editor tabs through their
// buttons: rows added and deleted in the list views, the checks and boxes of the detail, the
// call screen's language and wallpaper, each changing the preview.
#include "gui_fixture.h"
#include "pages/packet/badge_records/badge_records_lists.h"
#include "pages/packet/reactions_detail/reactions_detail_lists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

namespace kelvora::test {

// Gives the packet-editor tests helpers to look up list views and to type into named line edits.
class PacketEditorsTest : public ShellTest {
protected:
    QTreeWidget* list(const QString& name) { return widget<QTreeWidget>(name); }
    // The box is cleared first, so typing replaces its text. keyClicks sends real key events, so
    // handlers driven by typing run just as they do for a user.
    void type(const QString& name, const QString& text)
    {
        auto* box = widget<QLineEdit>(name);
        box->clear();
        QTest::keyClicks(box, text);
    }
};

TEST_F(PacketEditorsTest, BadgeRecordsAddAndDeleteThroughTheButtons)
{
    choosePage(19);
    ASSERT_EQ(workspace->pageType, 19);
    QImage before = preview();
    // The radio choice is made before adding. The new row records it in column 2.
    click(QStringLiteral("单选框10"));
    click(QStringLiteral("按钮18"));
    QTreeWidget* records = list(QStringLiteral("List_19"));
    ASSERT_EQ(records->topLevelItemCount(), 1);
    EXPECT_EQ(records->topLevelItem(0)->text(2), QStringLiteral("2"));
    // Adding makes the new row the current item.
    EXPECT_EQ(records->currentItem(), records->topLevelItem(0));
    EXPECT_NE(preview(), before);

    // With 编辑框104 emptied, the add is refused: the row count stays 1 and a warning is shown.
    type(QStringLiteral("编辑框104"), {});
    click(QStringLiteral("按钮18"));
    EXPECT_EQ(records->topLevelItemCount(), 1);
    ASSERT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("你是否忘记了什么?")});

    before = preview();
    // Delete acts on the current item and asks first. The scripted true answers yes.
    records->setCurrentItem(records->topLevelItem(0));
    prompter.answers = {true};
    click(QStringLiteral("按钮21"));
    EXPECT_EQ(records->topLevelItemCount(), 0);
    // The delete empties the workspace's record list as well as the view.
    EXPECT_TRUE(pages::badgeRecordLists(*workspace).records.empty());
    EXPECT_NE(preview(), before);
}

TEST_F(PacketEditorsTest, ReactionsDetailChecksItsFieldsWhenTheyLoseFocus)
{
    choosePage(20);
    ASSERT_EQ(workspace->pageType, 20);
    const QImage before = preview();
    click(QStringLiteral("选择框11"));
    // Each click on 按钮34 appends one row, so the list holds two.
    click(QStringLiteral("按钮34"));
    click(QStringLiteral("按钮34"));
    EXPECT_EQ(list(QStringLiteral("List_20"))->topLevelItemCount(), 2);
    EXPECT_EQ(list(QStringLiteral("List_20"))->topLevelItem(1)->text(2), QStringLiteral("1"));
    EXPECT_NE(preview(), before);

    // keyClicks does not move focus away, so editingFinished is emitted by hand to run the check
    // done on leaving the field.
    type(QStringLiteral("编辑框99"), QStringLiteral("1"));
    Q_EMIT widget<QLineEdit>(QStringLiteral("编辑框99"))->editingFinished();
    // With two rows listed, a count of 1 is raised to 2, and the first warning is shown.
    EXPECT_EQ(widget<QLineEdit>(QStringLiteral("编辑框99"))->text(), QStringLiteral("2"));
    // 编辑框100 stays disabled while the count is 2 and is enabled once the count is 5.
    EXPECT_FALSE(widget<QLineEdit>(QStringLiteral("编辑框100"))->isEnabled());
    type(QStringLiteral("编辑框99"), QStringLiteral("5"));
    Q_EMIT widget<QLineEdit>(QStringLiteral("编辑框99"))->editingFinished();
    EXPECT_TRUE(widget<QLineEdit>(QStringLiteral("编辑框100"))->isEnabled());
    type(QStringLiteral("编辑框100"), QStringLiteral("999"));
    Q_EMIT widget<QLineEdit>(QStringLiteral("编辑框100"))->editingFinished();
    // 999 is capped to 100.00, written with two decimals, and the second warning is shown.
    EXPECT_EQ(widget<QLineEdit>(QStringLiteral("编辑框100"))->text(), QStringLiteral("100.00"));
    EXPECT_EQ(messageTexts(), (std::vector<QString>{QStringLiteral("领取红包禁止比红包个数人数多! "),
                                                    QStringLiteral("剩余金额禁止比红包总金额还要多! ")}));

    auto* title = widget<QLineEdit>(QStringLiteral("编辑框95"));
    // Checking 选择框12 puts fixed text in the title and locks it. Unchecking restores the earlier
    // title and unlocks it.
    click(QStringLiteral("选择框12"));
    EXPECT_EQ(title->text(), QStringLiteral("口令红包"));
    EXPECT_FALSE(title->isEnabled());
    click(QStringLiteral("选择框12"));
    EXPECT_EQ(title->text(), QStringLiteral("恭喜发财"));
    EXPECT_TRUE(title->isEnabled());
}

TEST_F(PacketEditorsTest, CallScreenLanguageModeAndWallpaper)
{
    choosePage(22);
    ASSERT_EQ(workspace->pageType, 22);
    auto* language = widget<QComboBox>(QStringLiteral("组合框21"));
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
    // language handler.
    language->setCurrentIndex(2);
    Q_EMIT language->activated(2);
    EXPECT_EQ(widget<QLineEdit>(QStringLiteral("编辑框114"))->text(), QStringLiteral("slide to answer"));

    QImage before = preview();
    click(QStringLiteral("单选框3"));
    EXPECT_NE(preview(), before);

    // No file chosen yet: the default wallpaper comes back.
    click(QStringLiteral("选择框21"));
    // With no wallpaper file chosen, the box stays checked and a warning is shown.
    EXPECT_TRUE(widget<QCheckBox>(QStringLiteral("选择框21"))->isChecked());
    EXPECT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("您还未现在目录请自行选择目录")});

    const QString path = folder.filePath(QStringLiteral("wall.png"));
    QImage wall(60, 80, QImage::Format_RGB32);
    wall.fill(QColor(30, 160, 60));
    ASSERT_TRUE(wall.save(path));
    // The scripted file chooser returns this path when 按钮4 asks for a file.
    choosers.files = {path};
    before = preview();
    click(QStringLiteral("按钮4"));
    EXPECT_EQ(widget<QLineEdit>(QStringLiteral("编辑框111"))->text(), path);
    // Choosing a file unchecks the default-wallpaper box.
    EXPECT_FALSE(widget<QCheckBox>(QStringLiteral("选择框21"))->isChecked());
    EXPECT_NE(preview(), before);
}

} // namespace kelvora::test
