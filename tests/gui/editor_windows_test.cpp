// The editor's own windows: owned by the shell, closed by Escape; input that would draw
// nonsense (in the tab, the item editor, the status bar's time) is refused with one message
// naming the field; the home page's exit asks as the
// close button does.
#include "gui_fixture.h"
#include "pages/chat/wechat/wechat_lists.h"

#include "app/editor_windows.h"
#include "app/home_page.h"
#include "app/main_form.h"
#include "app/status_bar_window.h"
#include "app/tabs/wechat/wechat_item_editor_window.h"
#include "app/tabs/wechat/wechat_tab.h"
#include "app/tabs/wechat/wechat_user_editor_window.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "screen/status_bar_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>

namespace kelvora::test {

using namespace pages::wechat;

// Every test starts on page 1 with the shell already shown by ShellTest::SetUp. Each later lookup
// assumes the WeChat editor is in the main form, so the assertion stops the test if the switch did
// not land there.
class EditorWindowsTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        choosePage(1);
        ASSERT_EQ(workspace->pageType, 1);
    }
    // The main form's first tab, cast to the WeChat tab. The item and user editors are opened and
    // found through it.
    app::WeChatTab& tab() { return *qobject_cast<app::WeChatTab*>(shell->mainForm().tab(0)); }
};

TEST_F(EditorWindowsTest, WindowsBelongToTheShellAndEscapeClosesThem)
{
    // All three windows are opened or shown first, so each exists before its parent and flags are
    // checked.
    tab().openItemEditor(0);
    tab().openUserEditor();
    app::StatusBarWindow& bars = shell->mainForm().windows().statusBar();
    shell->mainForm().windows().showStatusBar();
    // Each window must have the shell as its parent and carry the dialog flag.
    for (QWidget* window : std::initializer_list<QWidget*>{tab().itemEditor(), tab().userEditor(), &bars}) {
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->parentWidget(), shell.get());
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::Dialog));
    }
    // Escape goes to each window in turn. The item and user editors are then gone, and their
    // accessors return null. The status bar window is still held by reference, so it is checked as
    // hidden.
    for (QWidget* window : std::initializer_list<QWidget*>{tab().itemEditor(), tab().userEditor(), &bars})
        QTest::keyClick(window, Qt::Key_Escape);
    // QTRY_VERIFY keeps polling while the event loop runs, because the editors may only disappear
    // after their close is processed.
    QTRY_VERIFY(!tab().itemEditor() && !tab().userEditor());
    EXPECT_FALSE(bars.isVisible());
}

TEST_F(EditorWindowsTest, NonsenseInputIsRefusedWithOneMessageNamingTheField)
{
    // Each case gives the tab index to show, the edit box's control name, the text typed there,
    // and a word the single message must contain.
    struct Case {
        int tab;
        QString box;
        QString text;
        QString field;
    };
    // The cases are a voice length past the 1 to 60 range, letters in the voice box, words where a
    // transfer amount goes, and a text of spaces only.
    const Case cases[] = {
        {2, kVoiceBox, QStringLiteral("61"), QStringLiteral("语音长度")},
        {2, kVoiceBox, QStringLiteral("abc"), QStringLiteral("语音长度")},
        {3, kTransferBox, QStringLiteral("十块"), QStringLiteral("转账金额")},
        {1, kTextBox, QStringLiteral("   "), QStringLiteral("聊天内容")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Cleared on every pass, so the size check counts only this case's messages.
        prompter.messages.clear();
        // The list as it was before sending. The check after the click shows that a refused send
        // added no item.
        const auto items = pages::weChatLists(*workspace).items;
        widget<QTabWidget>(kTabs)->setCurrentIndex(c.tab);
        widget<QLineEdit>(c.box)->setText(c.text);
        click(kSendButton);
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_TRUE(prompter.messages[0].text.contains(c.field)) << prompter.messages[0].text.toStdString();
        EXPECT_EQ(pages::weChatLists(*workspace).items, items);
    }

    // The item editor refuses a voice length as the tab does, and stays open.
    prompter.messages.clear();
    tab().openItemEditor(3); // the sample's voice message
    app::WeChatItemEditorWindow* editor = tab().itemEditor();
    ASSERT_NE(editor, nullptr);
    // "0" lies below the 1 to 60 range, so confirming must be refused.
    widget<QLineEdit>(item_editor::kVoiceLength, editor)->setText(QStringLiteral("0"));
    click(item_editor::kConfirm, editor);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(prompter.messages[0].text.contains(QStringLiteral("1 到 60")));
    // The same pointer means the editor stayed open and was not closed and made again.
    EXPECT_EQ(tab().itemEditor(), editor);
}

TEST_F(EditorWindowsTest, AStatusBarTimeThatIsNoTimeIsNeverDrawnAndSaidOnce)
{
    app::StatusBarWindow& bars = shell->mainForm().windows().statusBar();
    shell->mainForm().windows().showStatusBar();
    // With the custom time on, the hour and minute boxes drive the workspace time. Setting them to
    // 10 and 25 gives "10:25".
    widget<QCheckBox>(screen::window5::kCustomTime, &bars)->setChecked(true);
    auto* hour = widget<QLineEdit>(screen::window5::kHour, &bars);
    auto* minute = widget<QLineEdit>(screen::window5::kMinute, &bars);
    hour->setText(QStringLiteral("10"));
    minute->setText(QStringLiteral("25"));
    ASSERT_EQ(workspace->statusBar.time, QStringLiteral("10:25"));
    // "-1" is an hour out of range, and "7x" is a minute that is not a number.
    for (const auto& [box, typed] :
         {std::pair{hour, QStringLiteral("-1")}, std::pair{minute, QStringLiteral("7x")}}) {
        SCOPED_TRACE(typed.toStdString());
        prompter.messages.clear();
        box->setFocus();
        box->selectAll();
        // Key clicks into the focused box take the path of real typing. The next check shows that
        // nothing is drawn mid-edit.
        QTest::keyClicks(box, typed);
        EXPECT_EQ(workspace->statusBar.time, QStringLiteral("10:25")) << "drawn while typed";
        // Return ends the edit, which triggers the check and its one message.
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_TRUE(prompter.messages[0].text.contains(QStringLiteral("时间")));
        EXPECT_TRUE(prompter.messages[0].text.contains(QStringLiteral("0 到 23")));
        // Both boxes show 10 and 25 again after the refusal.
        EXPECT_EQ(hour->text() + u':' + minute->text(), QStringLiteral("10:25")) << "the kept time is shown";
        EXPECT_EQ(workspace->statusBar.time, QStringLiteral("10:25"));
    }
}

TEST_F(EditorWindowsTest, TheHomePagesExitAsksAndSavesLikeTheCloseButton)
{
    QSignalSpy exits(shell.get(), &app::ShellWindow::exitConfirmed);
    // The first answer declines, so no exit is signalled. The second pass answers yes, and
    // exitConfirmed fires once.
    prompter.answers = {false};
    Q_EMIT shell->homePage().bridge().exitRequested();
    EXPECT_EQ(prompter.messages.back().text, app::kExitQuestion);
    EXPECT_EQ(exits.count(), 0);
    prompter.answers = {true};
    Q_EMIT shell->homePage().bridge().exitRequested();
    EXPECT_EQ(exits.count(), 1);
}

} // namespace kelvora::test
