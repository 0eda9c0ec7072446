// Nothing the user made is lost: the per-page autosave offered when the page is chosen again,
// undo and redo from the keyboard, scene files saved and opened (the same picture as
// kelvora-cli draws), damaged ones refused, the question when closing, dropped files.
#include "gui_fixture.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_lists.h"

#include "app/autosave_store.h"
#include "app/file_menu.h"
#include "app/main_form.h"
#include "app/nav_bar.h"
#include "app/page_keeper.h"
#include "app/recent_scenes.h"
#include "output/export_image.h"
#include "pages/page_list.h"
#include "screen/page_state.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

namespace kelvora::test {

namespace wechat = pages::wechat;

class KeepingTest : public ShellTest {
protected:
    app::PageKeeper& keeper() { return shell->keeper(); }
    // The box of the message "发送" adds (on the text tab of the kinds).
    QLineEdit* textBox()
    {
        widget<QTabWidget>(wechat::kTabs)->setCurrentIndex(1);
        return widget<QLineEdit>(wechat::kTextBox);
    }
    // Types into the field as a user does, and lets the preview show it.
    void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClicks(box, text);
        shell->mainForm().composeNow();
    }
    void pressKeys(const QKeySequence& keys)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : mainWindow();
        QTest::keySequence(target, keys);
    }
    QString file(const QString& name) const { return QDir(folder.path()).filePath(name); }
    std::size_t items() { return pages::weChatLists(*workspace).items.size(); }
    // Runs the built kelvora-cli; fails the test when it does not succeed.
    void runCli(const QStringList& arguments)
    {
        QProcess cli;
        cli.start(
            QDir(QStringLiteral(KELVORA_BUILD_SHARE_DIR)).filePath(QStringLiteral("../../bin/kelvora-cli")),
            arguments);
        ASSERT_TRUE(cli.waitForFinished(60000));
        ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    }
};

TEST_F(KeepingTest, TypedTextLeftOnAPageIsOfferedBackWhenThePageIsChosenAgain)
{
    choosePage(1);
    ASSERT_EQ(items(), 4u);
    type(textBox(), QStringLiteral("kept message"));
    click(wechat::kSendButton);
    ASSERT_EQ(items(), 5u);
    textBox()->clear();
    type(textBox(), QStringLiteral("a draft"));

    choosePage(2); // leaving page 1 empties its lists: the page is kept first
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("user/autosave/page-1.json"))));
    EXPECT_TRUE(prompter.messages.empty());
    textBox()->clear();

    prompter.answers = {true};
    choosePage(1);
    ASSERT_FALSE(prompter.messages.empty());
    EXPECT_TRUE(
        prompter.messages.back().text.startsWith(QStringLiteral("此页面上次离开时的内容已自动保存。")));
    EXPECT_EQ(textBox()->text(), QStringLiteral("a draft"));
    ASSERT_EQ(items(), 5u);
    EXPECT_EQ(pages::weChatLists(*workspace).items.back().text, QStringLiteral("kept message"));
    EXPECT_EQ(itemRows(*shell), 5);
    // The restored page is one step from the sample data.
    keeper().undo();
    EXPECT_EQ(items(), 4u);
    EXPECT_EQ(itemRows(*shell), 4);
    keeper().redo();

    // Declined, the page starts from its sample data and the offer is not made again.
    choosePage(2);
    prompter.answers = {false};
    choosePage(1);
    EXPECT_EQ(items(), 4u);
    const auto asked = prompter.messages.size();
    choosePage(2);
    choosePage(1);
    EXPECT_EQ(prompter.messages.size(), asked);
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("user/autosave/page-1.previous.json"))));
}

TEST_F(KeepingTest, UndoAndRedoKeysTakeBackADeleteAllAndTypingOneFieldAtATime)
{
    choosePage(1);
    ASSERT_EQ(items(), 4u);
    const int rows = itemRows(*shell);
    const QString sample = textBox()->text();
    const QString unread = workspace->form.text(wechat::kUnreadCount);
    type(textBox(), QStringLiteral("abc"));
    type(widget<QLineEdit>(wechat::kUnreadCount), QStringLiteral("7"));

    prompter.answers = {true, true};
    click(wechat::kRemoveAll);
    ASSERT_EQ(items(), 0u);
    ASSERT_EQ(itemRows(*shell), 0);

    pressKeys(QKeySequence::Undo);
    EXPECT_EQ(items(), 4u);
    EXPECT_EQ(itemRows(*shell), rows);
    pressKeys(QKeySequence(QStringLiteral("Ctrl+Y")));
    EXPECT_EQ(items(), 0u);
    pressKeys(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    EXPECT_EQ(items(), 0u) << "nothing left to redo";

    // Focus in an edit box: the keys undo the page, not the box's own text; the three keys
    // typed into the header are one step.
    textBox()->setFocus();
    pressKeys(QKeySequence::Undo);
    pressKeys(QKeySequence::Undo);
    EXPECT_EQ(items(), 4u);
    EXPECT_EQ(textBox()->text(), sample + QStringLiteral("abc"));
    EXPECT_EQ(workspace->form.text(wechat::kUnreadCount), unread);
    pressKeys(QKeySequence::Undo);
    EXPECT_EQ(textBox()->text(), sample);
    EXPECT_FALSE(keeper().canUndo());
    EXPECT_TRUE(keeper().canRedo());
}

TEST_F(KeepingTest, ASavedSceneOpensAgainAsKelvoraCliDrawsIt)
{
    choosePage(1);
    // The status bar's activity indicator turns at random; the picture is compared without it.
    workspace->statusBar.loading = false;
    type(textBox(), QStringLiteral(" saved"));
    const QString path = file(QStringLiteral("chat.kelvora.json"));
    choosers.saveFiles = {file(QStringLiteral("chat"))}; // the scene file's extension is added
    QTest::keySequence(mainWindow(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(shell->windowTitle(), QStringLiteral("chat.kelvora.json - Kelvora"));
    EXPECT_FALSE(keeper().modified());
    const screen::PageState saved = screen::capturePageState(*workspace);

    // Changed (the title is marked), then left for another page, then opened.
    click(wechat::kSendButton);
    EXPECT_TRUE(keeper().modified());
    EXPECT_EQ(shell->windowTitle(), QStringLiteral("chat.kelvora.json* - Kelvora"));
    // A page whose editor has no controls: another page's editor keeps its own controls in
    // the form, which the page state then holds beside the opened scene's.
    choosePage(28);
    ASSERT_TRUE(keeper().openScene(path));
    EXPECT_EQ(workspace->pageType, 1);
    EXPECT_TRUE(shell->mainForm().isVisible());
    EXPECT_FALSE(keeper().modified());
    EXPECT_TRUE(screen::sameContent(screen::capturePageState(*workspace), saved, keeper().history().views()));
    EXPECT_EQ(textBox()->text(), saved.controls.value(wechat::kTextBox).text);
    EXPECT_EQ(itemRows(*shell), static_cast<int>(items()));

    const QString drawn = file(QStringLiteral("cli.png"));
    runCli({QStringLiteral("render"), QStringLiteral("--scene"), path, QStringLiteral("-o"), drawn});
    const QImage expected(drawn);
    const QImage shown = output::renderExportImage(*workspace);
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));

    // Saved again with Ctrl+S into the same file; opened files are remembered.
    type(textBox(), QStringLiteral("!"));
    EXPECT_TRUE(keeper().modified());
    QTest::keySequence(mainWindow(), QKeySequence::Save);
    EXPECT_FALSE(keeper().modified());
    EXPECT_TRUE(QFile(path).open(QIODevice::ReadOnly));
    EXPECT_EQ(keeper().recentScenes(), QStringList{path});
}

TEST_F(KeepingTest, EveryPageIsSavedAndOpenedAgainAsKelvoraCliDrawsIt)
{
    for (const screen::PageModule* module : workspace->catalogue().modules()) {
        if (!module->choosable)
            continue;
        const int page = module->pageType;
        choosePage(page);
        ASSERT_EQ(workspace->pageType, page);
        workspace->statusBar.loading = false; // the activity indicator turns at random
        const QString path = file(QStringLiteral("page%1.json").arg(page));
        choosers.saveFiles = {path};
        ASSERT_TRUE(keeper().saveAs()) << page;
        shell->click(app::kNavHome);
        ASSERT_TRUE(keeper().openScene(path)) << page;
        const QString drawn = file(QStringLiteral("page%1.png").arg(page));
        runCli({QStringLiteral("render"), QStringLiteral("--scene"), path, QStringLiteral("-o"), drawn});
        EXPECT_EQ(output::renderExportImage(*workspace).convertToFormat(QImage::Format_RGB32),
                  QImage(drawn).convertToFormat(QImage::Format_RGB32))
            << "page " << page;
    }
}

TEST_F(KeepingTest, ASceneWrittenWithoutAWindowKeepsTheEditorsOwnWidgets)
{
    // kelvora-cli's scene holds the page's controls only: the editor's own labels (the
    // "loading" label over the tabs among them) stay as they are.
    const QString path = file(QStringLiteral("cli.json"));
    runCli({QStringLiteral("scene"), QStringLiteral("--page"), QStringLiteral("1"), QStringLiteral("--seed"),
            QStringLiteral("7"), QStringLiteral("-o"), path});
    ASSERT_TRUE(keeper().openScene(path));
    EXPECT_FALSE(widget<QWidget>(QStringLiteral("标签94"))->isVisible());
    EXPECT_TRUE(widget<QTabWidget>(wechat::kTabs)->isVisible());
    EXPECT_EQ(itemRows(*shell), static_cast<int>(items()));
    EXPECT_FALSE(keeper().modified());
}

TEST_F(KeepingTest, ADamagedSceneIsRefusedWithTheReadersMessageAndChangesNothing)
{
    choosePage(1);
    type(textBox(), QStringLiteral("x"));
    const screen::PageState before = screen::capturePageState(*workspace);
    const QString title = shell->windowTitle();
    struct Case {
        const char* name;
        QByteArray bytes;
        QString message; // after "<path>: "
    };
    const Case cases[] = {
        {"battery.json", R"({"version":1,"pageType":1,"statusBar":{"batteryLevel":500}})",
         QStringLiteral("statusBar.batteryLevel: expected an integer 0..100")},
        {"cut.json", R"({"version":1,"pageType":)", QStringLiteral("scene: not JSON")},
        {"page.json", R"({"version":1,"pageType":99})", QStringLiteral("pageType: expected")},
    };
    for (const Case& c : cases) {
        const QString path = file(QString::fromLatin1(c.name));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.bytes);
        out.close();
        prompter.messages.clear();
        EXPECT_FALSE(keeper().openScene(path)) << c.name;
        ASSERT_EQ(prompter.messages.size(), 1u) << c.name;
        EXPECT_EQ(prompter.messages[0].icon, core::PromptIcon::Error);
        EXPECT_TRUE(prompter.messages[0].text.startsWith(path + QStringLiteral(": ") + c.message))
            << prompter.messages[0].text.toStdString();
        EXPECT_FALSE(prompter.messages[0].text.contains(u'\n'));
        EXPECT_TRUE(screen::sameContent(screen::capturePageState(*workspace), before)) << c.name;
        EXPECT_EQ(shell->windowTitle(), title);
    }
}

TEST_F(KeepingTest, ClosingAsksToSaveAnOpenedSceneAndKeepsThePageForTheNextStart)
{
    choosePage(1);
    const QString path = file(QStringLiteral("closing.json"));
    choosers.saveFiles = {path};
    ASSERT_TRUE(keeper().saveAs());
    type(textBox(), QStringLiteral(" late"));
    const QString typed = textBox()->text();

    QSignalSpy exits(shell.get(), &app::ShellWindow::exitConfirmed);
    prompter.answers = {true, true}; // close: yes; save "closing.json": yes
    shell->close();
    ASSERT_EQ(exits.count(), 1);
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[1].text, QStringLiteral("“closing.json”有未保存的修改，是否保存？"));
    const auto reread = screen::readSceneFile(path, workspace->catalogue());
    ASSERT_TRUE(reread.scene);
    EXPECT_EQ(reread.scene->controls.value(wechat::kTextBox).text, typed);
    // The page the program was left on is offered at the next start.
    EXPECT_EQ(keeper().pageLeftOn(), 1);
}

TEST_F(KeepingTest, ASceneFileDroppedOnTheShellOpens)
{
    choosePage(1);
    type(textBox(), QStringLiteral(" dropped"));
    const QString path = file(QStringLiteral("dropped.json"));
    choosers.saveFiles = {path};
    ASSERT_TRUE(keeper().saveAs());
    choosePage(2);

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QWidget* target = shell->childAt(400, 300) ? shell->childAt(400, 300) : shell.get();
    const QPointF at = target->mapFromGlobal(shell->mapToGlobal(QPoint(400, 300)));
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QTRY_COMPARE(workspace->pageType, 1);
    EXPECT_EQ(keeper().filePath(), path);
    EXPECT_TRUE(textBox()->text().endsWith(QStringLiteral(" dropped")));
}

} // namespace kelvora::test

namespace kelvora::test {

// Pipes left in the user's data folder where the program keeps its own files are never
// waited on: opening one the usual way would freeze the program for good.
TEST(UserFiles, PipesInTheirPlaceAreRefusedWithoutWaiting)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("autosave")));
    const QString leftOn = QDir(folder.path()).filePath(QStringLiteral("autosave/left-on"));
    for (const QString& pipe : {leftOn, QDir(folder.path()).filePath(QStringLiteral("autosave/page-1.json")),
                                QDir(folder.path()).filePath(QStringLiteral("recent-scenes.txt"))})
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    app::AutosaveStore autosaves(folder.path());
    EXPECT_EQ(autosaves.leftOn(), std::nullopt);
    EXPECT_FALSE(autosaves.read(1, pages::pageCatalogue()).scene);
    QString error;
    EXPECT_FALSE(autosaves.write(1, "{}", &error));
    EXPECT_TRUE(error.contains(QStringLiteral("page-1.json"))) << error.toStdString();
    autosaves.rememberLeftOn(1);
    EXPECT_FALSE(QFileInfo(leftOn).isFile());
    EXPECT_TRUE(app::RecentScenes(folder.path()).paths().isEmpty());
}

} // namespace kelvora::test
