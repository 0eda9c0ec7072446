// The WeChat editor tab through its buttons: items added, inserted and deleted change the list
// view and the preview; the first showing's hints; emoji from the picker.
#include "gui_fixture.h"
#include "pages/chat/wechat/wechat_lists.h"

#include "app/editor_windows.h"
#include "app/emoji_picker_window.h"
#include "app/main_form.h"
#include "app/tabs/wechat/wechat_item_editor_window.h"
#include "app/tabs/wechat/wechat_tab.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeWidget>

namespace kelvora::test {

class WeChatEditorTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        choosePage(1);
        ASSERT_EQ(workspace->pageType, 1);
    }

    // Types a message into the text tab and presses "发送" (or "插入").
    void send(const QString& text, const QString& button = QStringLiteral("按钮2"))
    {
        widget<QTabWidget>(QStringLiteral("选择夹2"))->setCurrentIndex(1);
        auto* box = widget<QLineEdit>(QStringLiteral("编辑框2"));
        box->clear();
        QTest::keyClicks(box, text);
        click(button);
    }
    QTreeWidget* list() { return widget<QTreeWidget>(QStringLiteral("超级列表框1")); }
    app::WeChatTab& tab() { return *qobject_cast<app::WeChatTab*>(shell->mainForm().tab(0)); }
    QString rowText(int row) { return list()->topLevelItem(row)->text(2); }
};

TEST_F(WeChatEditorTest, SendInsertAndDeleteChangeTheListViewAndThePreview)
{
    QImage before = preview();
    send(QStringLiteral("hello"));
    ASSERT_EQ(list()->topLevelItemCount(), 5);
    EXPECT_EQ(rowText(4), QStringLiteral("hello"));
    EXPECT_EQ(list()->topLevelItem(4)->text(0), QStringLiteral("聊天"));
    EXPECT_EQ(widget<QLabel>(QStringLiteral("标签9"))->text(), QStringLiteral("共 5 条聊天记录。"));
    EXPECT_NE(preview(), before);

    // Inserted after the selected row 0.
    list()->setCurrentItem(list()->topLevelItem(0));
    before = preview();
    send(QStringLiteral("inserted"), QStringLiteral("按钮20"));
    ASSERT_EQ(list()->topLevelItemCount(), 6);
    EXPECT_EQ(rowText(1), QStringLiteral("inserted"));
    EXPECT_EQ(pages::weChatLists(*workspace).items.at(1).text, QStringLiteral("inserted"));
    EXPECT_NE(preview(), before);

    // Deleted in "设置Item", opened by a right click on the selected row.
    list()->setCurrentItem(list()->topLevelItem(1));
    Q_EMIT list()->customContextMenuRequested(QPoint(5, 5));
    app::WeChatItemEditorWindow* editor = tab().itemEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowModality(), Qt::WindowModal) << "the shell waits while the item editor is open";
    EXPECT_EQ(editor->parentWidget(), shell.get());
    widget<QCheckBox>(QStringLiteral("选择框1"), editor)->setChecked(true);
    prompter.answers = {true};
    before = preview();
    click(QStringLiteral("按钮1"), editor);
    QTRY_COMPARE(tab().itemEditor(), nullptr);
    ASSERT_EQ(list()->topLevelItemCount(), 5);
    EXPECT_EQ(rowText(1), pages::weChatLists(*workspace).items.at(1).text);
    EXPECT_NE(rowText(1), QStringLiteral("inserted"));
    EXPECT_EQ(widget<QLabel>(QStringLiteral("标签9"))->text(), QStringLiteral("共 5 条聊天记录。"))
        << "the count follows the delete";
    EXPECT_NE(preview(), before);
}

TEST_F(WeChatEditorTest, RenamingAUserRenamesTheRowsTheySent)
{
    auto* users = widget<QListWidget>(QStringLiteral("列表框1"));
    const QString oldName = users->item(1)->text();
    const auto rowsNaming = [this](const QString& name) {
        int count = 0;
        for (int row = 0; row < list()->topLevelItemCount(); ++row)
            count += list()->topLevelItem(row)->text(1) == name;
        return count;
    };
    const int sent = rowsNaming(oldName);
    ASSERT_GT(sent, 0) << "the sample has rows of the partner";
    list()->setCurrentItem(list()->topLevelItem(0));
    const int selected = workspace->form.selectedIndex(QStringLiteral("超级列表框1"));

    users->setCurrentRow(1);
    auto* name = widget<QLineEdit>(QStringLiteral("编辑框10"));
    name->setFocus();
    name->selectAll();
    // Drawn and listed while it is typed.
    const QImage before = preview();
    QTest::keyClicks(name, QStringLiteral("Orin"));
    QTRY_COMPARE(rowsNaming(QStringLiteral("Orin")), sent);
    QTRY_VERIFY(preview() != before);
    name->insert(QStringLiteral(" 欧林")); // typed through an input method
    QTest::keyClick(name, Qt::Key_Return);

    EXPECT_EQ(users->item(1)->text(), QStringLiteral("Orin 欧林"));
    EXPECT_EQ(rowsNaming(QStringLiteral("Orin 欧林")), sent);
    EXPECT_EQ(rowsNaming(oldName), 0);
    EXPECT_EQ(workspace->form.selectedIndex(QStringLiteral("超级列表框1")), selected)
        << "the selection stays";
}

TEST_F(WeChatEditorTest, EmptyContentAndInsertWithoutARowAreRefused)
{
    const QImage before = preview();
    send(QString());
    list()->clearSelection();
    send(QStringLiteral("x"), QStringLiteral("按钮20"));
    EXPECT_EQ(messageTexts(), (std::vector<QString>{QStringLiteral("非常抱歉，您似乎需要填点什么？"),
                                                    QStringLiteral("请选择你需要插入的位置!")}));
    EXPECT_EQ(list()->topLevelItemCount(), 4);
    EXPECT_EQ(preview(), before);
}

TEST_F(WeChatEditorTest, TheFirstShowingGivesTheHintsAndThePickerInsertsAtTheCaret)
{
    EXPECT_EQ(widget<QLineEdit>(QStringLiteral("编辑框7"))->placeholderText(),
              QStringLiteral("恭喜发财，大吉大利"));
    EXPECT_EQ(widget<QLineEdit>(QStringLiteral("编辑框68"))->placeholderText(),
              QStringLiteral("Kelvora领取你的"));
    EXPECT_EQ(workspace->form.tag(QStringLiteral("编辑框68")), QStringLiteral("Kelvora领取你的"));

    auto* box = widget<QLineEdit>(QStringLiteral("编辑框2"));
    box->setText(QStringLiteral("ab"));
    box->setCursorPosition(1);
    click(QStringLiteral("表情按钮"));
    app::EmojiPickerWindow* picker = shell->mainForm().windows().emojiPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->count(), 133);
    const QRect field(box->mapToGlobal(QPoint(0, 0)), box->size());
    EXPECT_FALSE(picker->frameGeometry().intersects(field)) << "the picker covers the field it fills";
    click(QStringLiteral("图形按钮4")); // a second opening keeps the one window and its target
    EXPECT_EQ(shell->mainForm().windows().emojiPicker(), picker);

    picker->choose(5);
    EXPECT_EQ(box->text(), QStringLiteral("a</emoji/5/>b"));
    EXPECT_EQ(workspace->form.text(QStringLiteral("编辑框2")), QStringLiteral("a</emoji/5/>b"));
    EXPECT_EQ(box->cursorPosition(), 12);
}

} // namespace kelvora::test

namespace kelvora::test {

// The emoji picker opens beside the editor column, level with the field; where the screen has
// no room on either side, below the field, else above it.
TEST(EmojiPickerPlace, BesideTheColumnElseBelowElseAbove)
{
    const QSize picker(400, 300);
    const QRect field(100, 500, 200, 24);
    const QRect column(0, 100, 600, 800);
    struct Case {
        QRect area;
        QPoint at;
    };
    const Case cases[] = {
        {QRect(0, 0, 1600, 1000), {600, 500}},     // right of the column
        {QRect(-500, 0, 1100, 1000), {-400, 500}}, // left of it, no room on the right
        {QRect(0, 0, 600, 1000), {100, 524}},      // below the field, no room beside
        {QRect(0, 0, 600, 700), {100, 200}},       // above it, no room below
        {QRect(0, 0, 1600, 600), {600, 300}},      // level, lifted to stay on the screen
    };
    for (const Case& c : cases) {
        const QPoint at = app::emojiPickerPlace(field, column, picker, c.area);
        EXPECT_EQ(at, c.at) << c.area.width() << "x" << c.area.height();
        EXPECT_FALSE(QRect(at, picker).intersects(field));
    }
}

} // namespace kelvora::test
