// Every page's editor tab is there and binds cleanly: no two widgets of one name, every
// control and button the code names has its widget, and building and opening them logs no Qt
// warning. The binder's own refusals are checked on a small window.
#include "gui_fixture.h"

#include "app/form_binder.h"
#include "app/main_form.h"
#include "app/tabs/editor_tab_list.h"
#include "app/tabs/wechat/wechat_item_editor_window.h"
#include "app/tabs/wechat/wechat_tab.h"
#include "app/tabs/wechat/wechat_user_editor_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <set>

namespace kelvora::test {

namespace {

// Collects every Qt message of warning level or above while it lives.
class QtWarnings {
public:
    QtWarnings() { previous_ = qInstallMessageHandler(&QtWarnings::record); }
    ~QtWarnings() { qInstallMessageHandler(previous_); }
    static QStringList& seen()
    {
        static QStringList messages;
        return messages;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // The offscreen platform cannot raise or size windows and says so; that is the test
        // platform's limit, not the program's warning.
        if (type != QtDebugMsg && type != QtInfoMsg &&
            !message.startsWith(QStringLiteral("This plugin does not support")))
            seen() << message;
    }
    QtMessageHandler previous_ = nullptr;
};

} // namespace

TEST_F(ShellTest, EveryEditorTabBindsWithoutProblemsOrWarnings)
{
    QtWarnings::seen().clear();
    const QtWarnings warnings;
    app::MainForm& main = shell->mainForm();
    const screen::PageCatalogue& catalogue = workspace->catalogue();
    // The payment success screen is the one page with nothing to edit.
    const std::set<int> withoutEditor{28};
    for (const screen::PageModule* module : catalogue.modules()) {
        const app::EditorTab* tab = main.pageTab(module->pageType);
        EXPECT_EQ(tab != nullptr, !withoutEditor.contains(module->pageType)) << "page " << module->pageType;
        if (module->editorOf != 0) {
            EXPECT_EQ(tab, main.pageTab(module->editorOf)) << "page " << module->pageType;
        }
    }
    // Each entry of the tab list makes the editor of a page that has a tab of its own.
    for (const app::EditorTabEntry& entry : app::editorTabEntries()) {
        const screen::PageModule* owner = catalogue.find(entry.pageType);
        EXPECT_TRUE(owner && owner->editorOf == 0 && entry.make) << "entry " << entry.pageType;
    }
    EXPECT_EQ(main.binder().problems().join(u'\n').toStdString(), "");

    // The tabs' own windows bind on their own forms.
    choosePage(1);
    auto* weChat = qobject_cast<app::WeChatTab*>(main.tab(0));
    ASSERT_NE(weChat, nullptr);
    weChat->openItemEditor(0);
    ASSERT_NE(weChat->itemEditor(), nullptr);
    EXPECT_EQ(weChat->itemEditor()->binder().problems(), QStringList());
    weChat->openUserEditor();
    ASSERT_NE(weChat->userEditor(), nullptr);
    EXPECT_EQ(weChat->userEditor()->binder().problems(), QStringList());
    weChat->closeWindows();
    QTRY_VERIFY(!weChat->itemEditor() && !weChat->userEditor());

    EXPECT_EQ(QtWarnings::seen().join(u'\n').toStdString(), "");
}

TEST(FormBinder, RefusesASecondWidgetOfANameAndRecordsMissingNames)
{
    core::Form form;
    app::FormBinder binder(form);
    QWidget window;
    window.setObjectName(QStringLiteral("window9"));
    auto* first = new QLineEdit(&window);
    first->setObjectName(QStringLiteral("编辑框1"));
    auto* second = new QLineEdit(&window);
    second->setObjectName(QStringLiteral("编辑框1"));
    auto* ok = new QPushButton(&window);
    ok->setObjectName(QStringLiteral("按钮1"));

    binder.bind(&window);
    binder.require({QStringLiteral("编辑框1"), QStringLiteral("编辑框2")});
    EXPECT_EQ(binder.button(QStringLiteral("按钮1")), ok);
    EXPECT_EQ(binder.button(QStringLiteral("按钮2")), nullptr);
    EXPECT_EQ(binder.button(QStringLiteral("编辑框1")), nullptr) << "an edit box is no button";

    EXPECT_EQ(binder.widget(QStringLiteral("编辑框1")), first);
    second->setText(QStringLiteral("typed"));
    EXPECT_EQ(form.text(QStringLiteral("编辑框1")), QString()) << "the refused widget is not bound";
    EXPECT_EQ(binder.problems(), (QStringList{
                                     QStringLiteral("two widgets named 编辑框1 in window9"),
                                     QStringLiteral("no widget named 编辑框2"),
                                     QStringLiteral("no button named 按钮2"),
                                     QStringLiteral("no button named 编辑框1"),
                                 }));
}

} // namespace kelvora::test
