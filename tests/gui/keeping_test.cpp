// Nothing the user made is lost: the per-page autosave offered when the page is chosen again,
// undo and redo from the keyboard, scene files saved and opened (the same picture as
// kelvora-cli draws), damaged ones refused, the question when closing, dropped files.
#include "gui_fixture.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_lists.h"

#include "app/autosave_store.h"
#include "app/editor_windows.h"
#include "app/file_menu.h"
#include "app/main_form.h"
#include "app/nav_bar.h"
#include "app/output_directory.h"
#include "app/page_keeper.h"
#include "app/recent_scenes.h"
#include "app/status_bar_window.h"
#include "output/export_image.h"
#include "pages/page_list.h"
#include "screen/page_state.h"
#include "screen/status_bar_editor.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <string_view>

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
    // Writes `bytes` into the test's file `name` and returns its path.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = file(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }
    // The controls a scene file holds, as written.
    QJsonObject writtenControls(const QString& path)
    {
        QFile in(path);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(in.readAll()).object().value(QStringLiteral("controls")).toObject();
    }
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

// The buttons under the preview are the program's, never the page's: "预览生成" and the
// exports leave no step, the buttons resting while the preview draws is never a state undo
// puts back or a scene file keeps, and a scene that says otherwise is read without it.
TEST_F(KeepingTest, PreviewAndExportAreNoStepsAndTheShellsButtonsNoPartOfThePage)
{
    const QStringList drawingButtons = {QStringLiteral("Draw"), QStringLiteral("按钮6"),
                                        QStringLiteral("按钮22")};
    const QStringList shellButtons =
        drawingButtons + QStringList{QStringLiteral("按钮19"), QStringLiteral("按钮35")};
    const auto everyButtonEnabled = [&] {
        for (const QString& name : shellButtons) {
            auto* button = widget<QWidget>(name);
            if (!button || !button->isEnabled() || !button->isVisible())
                return false;
        }
        return true;
    };
    choosePage(1);
    QDir out(file(QStringLiteral("out")));
    ASSERT_TRUE(out.mkpath(QStringLiteral(".")));
    workspace->settings.write(app::kOutputSection, app::kOutputKey, out.path());

    // While the preview draws, its buttons rest; then they work again.
    std::vector<bool> enabledWhileDrawing;
    QObject::connect(&shell->mainForm(), &app::MainForm::presented, mainWindow(), [&] {
        for (const QString& name : drawingButtons)
            enabledWhileDrawing.push_back(widget<QWidget>(name)->isEnabled());
    });
    click(QStringLiteral("Draw"));
    ASSERT_FALSE(enabledWhileDrawing.empty());
    EXPECT_EQ(std::count(enabledWhileDrawing.begin(), enabledWhileDrawing.end(), true), 0);
    EXPECT_TRUE(everyButtonEnabled());
    click(QStringLiteral("按钮6"));
    click(QStringLiteral("按钮22"));
    shell->mainForm().composeNow();
    EXPECT_EQ(out.entryList(QDir::Files).size(), 1);
    EXPECT_FALSE(keeper().canUndo()) << "preview and export changed nothing of the page";
    EXPECT_FALSE(keeper().modified());

    // Typing, then "预览生成": one step, and undoing it leaves the buttons working.
    const QString sample = textBox()->text();
    textBox()->setFocus();
    QTest::keyClicks(textBox(), QStringLiteral(" drawn"));
    click(QStringLiteral("Draw"));
    click(QStringLiteral("Draw"));
    pressKeys(QKeySequence::Undo);
    EXPECT_EQ(textBox()->text(), sample);
    EXPECT_FALSE(keeper().canUndo());
    EXPECT_TRUE(everyButtonEnabled());
    pressKeys(QKeySequence::Redo);
    EXPECT_EQ(textBox()->text(), sample + QStringLiteral(" drawn"));

    // A saved scene holds the page only.
    const QString path = file(QStringLiteral("drawn.json"));
    choosers.saveFiles = {path};
    ASSERT_TRUE(keeper().saveAs());
    const QJsonObject written = writtenControls(path);
    ASSERT_TRUE(written.contains(wechat::kTextBox));
    for (const QString& name : shellButtons + QStringList{QStringLiteral("标签94")})
        EXPECT_FALSE(written.contains(name)) << name.toStdString();
    for (const QString& name : screen::kShellValueControls) {
        const QJsonObject control = written.value(name).toObject();
        EXPECT_FALSE(control.contains(QStringLiteral("enabled")) ||
                     control.contains(QStringLiteral("visible")))
            << name.toStdString();
    }

    // A scene written with the buttons disabled and hidden opens, and is not obeyed: not on
    // its page, not on the next, not when saved again.
    const QString old =
        writeFile(QStringLiteral("old.json"), R"({"version":1,"pageType":1,"device":1,"controls":{
        "Draw":{"enabled":false},"按钮6":{"enabled":false},"按钮22":{"enabled":false,"visible":false},
        "按钮19":{"visible":false},"按钮35":{"enabled":false},"标签94":{"visible":true},
        "组合框10":{"enabled":false,"items":["iphone4 s","iphone5 s/c/se","iphone6 s/7/8"],"selectedIndex":1},
        "选择夹3":{"visible":false,"selectedIndex":0},"编辑框2":{"text":"old scene"}}})");
    prompter.messages.clear();
    ASSERT_TRUE(keeper().openScene(old));
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(textBox()->text(), QStringLiteral("old scene"));
    EXPECT_EQ(workspace->device, screen::DeviceModel::IPhone5);
    EXPECT_TRUE(everyButtonEnabled());
    EXPECT_FALSE(widget<QWidget>(QStringLiteral("标签94"))->isVisible());
    EXPECT_TRUE(widget<QWidget>(screen::kDeviceComboName)->isEnabled());
    EXPECT_TRUE(widget<QWidget>(screen::kEditorTabsName)->isVisible());
    click(QStringLiteral("按钮6"));
    EXPECT_EQ(out.entryList(QDir::Files).size(), 2) << "the opened scene exports";
    ASSERT_TRUE(keeper().save());
    const QJsonObject resaved = writtenControls(old);
    EXPECT_FALSE(resaved.contains(QStringLiteral("Draw")) || resaved.contains(QStringLiteral("按钮6")));
    EXPECT_FALSE(resaved.value(screen::kDeviceComboName).toObject().contains(QStringLiteral("enabled")));
    choosePage(2);
    EXPECT_TRUE(everyButtonEnabled());
}

// The status-bar window shows the page's status bar whenever it opens and whenever the page
// was replaced: one option changed there never writes stale values over the others.
TEST_F(KeepingTest, TheStatusBarWindowShowsTheOpenedSceneAndKeepsItWhenOneOptionChanges)
{
    screen::Scene scene;
    scene.pageType = 1;
    scene.statusBar.style = 0;
    scene.statusBar.signalStrength = 4;
    scene.statusBar.signalMode = 3;
    scene.statusBar.carrier = QStringLiteral("中国联通");
    scene.statusBar.time = QStringLiteral("8:15");
    scene.statusBar.batteryLevel = 37;
    scene.statusBar.chargeMode = 1;
    scene.statusBar.showPercent = true;
    scene.statusBar.bluetooth = true;
    scene.statusBar.alarm = true;
    const QString path = writeFile(QStringLiteral("bars.json"), screen::sceneToJson(scene));
    // Opened before any page was chosen, as from the command line.
    ASSERT_TRUE(keeper().openScene(path));

    app::StatusBarWindow& window = shell->mainForm().windows().statusBar();
    const auto shows = [&](const core::StatusBarSettings& bar) {
        namespace w5 = screen::window5;
        EXPECT_EQ(widget<QComboBox>(w5::kStyle, &window)->currentIndex(), bar.style);
        EXPECT_EQ(widget<QComboBox>(w5::kStrength, &window)->currentIndex(), bar.signalStrength);
        EXPECT_EQ(widget<QComboBox>(w5::kSignalMode, &window)->currentIndex(), bar.signalMode);
        EXPECT_EQ(widget<QComboBox>(w5::kCarrier, &window)->currentText(), bar.carrier);
        EXPECT_EQ(widget<QLineEdit>(w5::kHour, &window)->text() + u':' +
                      widget<QLineEdit>(w5::kMinute, &window)->text(),
                  bar.time);
        EXPECT_EQ(widget<QAbstractSlider>(w5::kBattery, &window)->value(), bar.batteryLevel);
        EXPECT_EQ(widget<QComboBox>(w5::kChargeMode, &window)->currentIndex(), bar.chargeMode);
        EXPECT_EQ(widget<QCheckBox>(w5::kShowPercent, &window)->isChecked(), bar.showPercent);
        EXPECT_EQ(widget<QCheckBox>(w5::kBluetooth, &window)->isChecked(), bar.bluetooth);
        EXPECT_EQ(widget<QCheckBox>(w5::kAlarm, &window)->isChecked(), bar.alarm);
        EXPECT_EQ(widget<QCheckBox>(w5::kDoNotDisturb, &window)->isChecked(), bar.doNotDisturb);
    };
    click(QStringLiteral("按钮19"));
    ASSERT_TRUE(window.isVisible());
    {
        SCOPED_TRACE("opened");
        shows(scene.statusBar);
    }

    // One option changed, the window closed, the screen drawn: the rest stays the scene's.
    widget<QCheckBox>(screen::window5::kDoNotDisturb, &window)->click();
    window.close();
    click(QStringLiteral("Draw"));
    core::StatusBarSettings expected = scene.statusBar;
    expected.doNotDisturb = true;
    EXPECT_EQ(workspace->statusBar, expected);

    // Undone while the window is open, the window follows.
    click(QStringLiteral("按钮19"));
    QTest::keySequence(mainWindow(), QKeySequence::Undo);
    EXPECT_EQ(workspace->statusBar, scene.statusBar);
    {
        SCOPED_TRACE("undone");
        shows(scene.statusBar);
    }
    // Another scene opened while the window is open: it shows that one.
    scene.statusBar.carrier = QStringLiteral("中国电信");
    scene.statusBar.batteryLevel = 90;
    scene.statusBar.style = 1;
    scene.statusBar.signalStrength = 2;
    ASSERT_TRUE(keeper().openScene(writeFile(QStringLiteral("other.json"), screen::sceneToJson(scene))));
    {
        SCOPED_TRACE("another scene");
        shows(scene.statusBar);
    }
    window.close();
    EXPECT_EQ(workspace->statusBar, scene.statusBar);
}

// Leaving a page that shows an opened file with unsaved changes, or quitting, asks to save:
// yes saves and goes on, no goes on without saving (the autosave keeps the page), cancel
// stays.
TEST_F(KeepingTest, LeavingOrQuittingWithUnsavedChangesAsksToSaveOrToStay)
{
    choosePage(1);
    const QString path = file(QStringLiteral("asked.json"));
    choosers.saveFiles = {path};
    ASSERT_TRUE(keeper().saveAs());
    const QString question = QStringLiteral("“asked.json”有未保存的修改，是否保存？");
    const auto savedText = [&] {
        return writtenControls(path)
            .value(wechat::kTextBox)
            .toObject()
            .value(QStringLiteral("text"))
            .toString();
    };
    const QString sample = savedText();

    // Another page, another scene, the exit: each stays on cancel, the file untouched.
    const QString other = file(QStringLiteral("other.json"));
    runCli({QStringLiteral("scene"), QStringLiteral("--page"), QStringLiteral("2"), QStringLiteral("-o"),
            other});
    type(textBox(), QStringLiteral(" changed"));
    const std::vector<std::pair<const char*, std::function<void()>>> leaving = {
        {"another page", [&] { choosePage(2); }},
        {"another scene", [&] { keeper().openScene(other); }},
        {"the exit", [&] { shell->close(); }},
    };
    QSignalSpy exits(shell.get(), &app::ShellWindow::exitConfirmed);
    for (const auto& [name, leave] : leaving) {
        SCOPED_TRACE(name);
        prompter.messages.clear();
        prompter.answers = {true, core::PromptAnswer::Cancel}; // the exit question takes the first
        if (std::string_view(name) != "the exit")
            prompter.answers.pop_front();
        leave();
        ASSERT_FALSE(prompter.messages.empty());
        EXPECT_EQ(prompter.messages.back().text, question);
        EXPECT_EQ(workspace->pageType, 1);
        EXPECT_EQ(keeper().filePath(), path);
        EXPECT_TRUE(keeper().modified());
        EXPECT_EQ(savedText(), sample);
    }
    EXPECT_EQ(exits.count(), 0);
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("user/autosave/page-1.json"))));

    // No: the page is left unsaved, its changes kept in the autosave.
    prompter.answers = {false};
    choosePage(2);
    EXPECT_EQ(workspace->pageType, 2);
    EXPECT_EQ(savedText(), sample);
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("user/autosave/page-1.json"))));

    // Yes: saved, then left.
    prompter.answers = {true}; // the autosave of page 1 is restored
    choosePage(1);
    ASSERT_TRUE(keeper().modified());
    prompter.messages.clear();
    prompter.answers = {true};
    ASSERT_TRUE(keeper().openScene(other));
    EXPECT_EQ(messageTexts(), std::vector<QString>{question});
    EXPECT_EQ(workspace->pageType, 2);
    EXPECT_EQ(savedText(), sample + QStringLiteral(" changed"));

    // The exit answered no: the program ends without saving.
    ASSERT_TRUE(keeper().openScene(path));
    type(textBox(), QStringLiteral(" late"));
    prompter.answers = {true, false};
    shell->close();
    EXPECT_EQ(exits.count(), 1);
    EXPECT_EQ(savedText(), sample + QStringLiteral(" changed"));
}

// A page left while it shows its file comes back linked to it (title and mark included), as
// the file holds it or, with its autosave, as it was left; the autosave offered is never
// older than the page left.
TEST_F(KeepingTest, APageChosenAgainComesBackLinkedToItsFileWithTheLatestAutosave)
{
    // An autosave kept from the page with its sample data, then a scene of that page opened.
    choosePage(1);
    type(textBox(), QStringLiteral(" older"));
    choosePage(2);
    ASSERT_TRUE(QFileInfo::exists(file(QStringLiteral("user/autosave/page-1.json"))));
    const QString path = file(QStringLiteral("linked.kelvora.json"));
    runCli({QStringLiteral("scene"), QStringLiteral("--page"), QStringLiteral("1"), QStringLiteral("--seed"),
            QStringLiteral("7"), QStringLiteral("-o"), path});
    ASSERT_TRUE(keeper().openScene(path));
    const QString saved = textBox()->text();

    // Left as the file holds it: back without a question (the older autosave would bring
    // back an older page: it is set aside), linked, unmarked.
    choosePage(2);
    prompter.messages.clear();
    choosePage(1);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(textBox()->text(), saved);
    EXPECT_EQ(shell->windowTitle(), QStringLiteral("linked.kelvora.json - Kelvora"));
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("user/autosave/page-1.previous.json"))));

    // Left with changes not saved: its autosave is offered; yes gives the page as left, marked.
    type(textBox(), QStringLiteral(" unsaved"));
    prompter.answers = {false}; // not saved
    choosePage(2);
    prompter.messages.clear();
    prompter.answers = {true};
    choosePage(1);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(prompter.messages[0].text.contains(QStringLiteral("linked.kelvora.json")));
    EXPECT_EQ(textBox()->text(), saved + QStringLiteral(" unsaved"));
    EXPECT_EQ(keeper().filePath(), path);
    EXPECT_EQ(shell->windowTitle(), QStringLiteral("linked.kelvora.json* - Kelvora"));
    pressKeys(QKeySequence::Undo); // one step from the file's page
    EXPECT_EQ(textBox()->text(), saved);
    EXPECT_FALSE(keeper().modified());
    pressKeys(QKeySequence::Redo);

    // Declined, the page is the file's, unmarked; saving writes to the file.
    prompter.answers = {false};
    choosePage(2);
    prompter.answers = {false};
    choosePage(1);
    EXPECT_EQ(textBox()->text(), saved);
    EXPECT_EQ(shell->windowTitle(), QStringLiteral("linked.kelvora.json - Kelvora"));
    type(textBox(), QStringLiteral("!"));
    QTest::keySequence(mainWindow(), QKeySequence::Save);
    EXPECT_EQ(
        writtenControls(path).value(wechat::kTextBox).toObject().value(QStringLiteral("text")).toString(),
        saved + QStringLiteral("!"));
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
