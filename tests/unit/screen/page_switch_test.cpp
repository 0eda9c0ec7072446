// Choosing a page and leaving one: what is saved, what the set-up does, what is refused.
#include "screen/compose.h"
#include "screen/page_switch.h"
#include "screen/scene_file.h"
#include "unit/screen/workspace_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelvora::screen {
namespace {

using core::PromptIcon;
using core::ScriptedPrompter;

// Page-level keys live in this section; the status-bar time goes under "header".
const QString kConfig = QStringLiteral("配置");

// Each test starts with no config.ini on disk, so QFile::exists checks show whether leaving a page
// saved anything.
class PageSwitch : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The store remembers config.ini in a folder of the test's own.
        ws->settings.load(configPath(), true);
    }
    QString configPath() const { return dir.filePath(QStringLiteral("config.ini")); }
    QString stored(const QString& key) const { return ws->settings.read(kConfig, key); }

    QTemporaryDir dir;
    std::unique_ptr<Workspace> ws = fixture::makeWorkspace();
    ScriptedPrompter prompter;
};

// Choosing the page already shown must not save, reload or prompt, so the text typed into 编辑框7
// stays.
TEST_F(PageSwitch, ChoosingTheCurrentPageChangesNothing)
{
    ASSERT_EQ(switchPage(*ws, 5, prompter), SwitchOutcome::ShowEditor);
    ws->form.setText(QStringLiteral("编辑框7"), QStringLiteral("typed"));
    const Scene before = captureScene(*ws);
    const QByteArray settingsBefore = ws->settings.serialize();

    EXPECT_EQ(switchPage(*ws, 5, prompter), SwitchOutcome::ShowEditor);
    EXPECT_EQ(captureScene(*ws), before);
    EXPECT_EQ(ws->settings.serialize(), settingsBefore);
    EXPECT_FALSE(QFile::exists(configPath())); // nothing saved
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(PageSwitch, RefusesPagesThatCannotBeChosen)
{
    ASSERT_EQ(switchPage(*ws, 3, prompter), SwitchOutcome::ShowEditor);
    // Each refusal keeps page 3, shows one error whose text carries the page number, and saves
    // nothing.
    for (int page : {0, 21, 29, -4}) {
        prompter.messages.clear();
        EXPECT_EQ(switchPage(*ws, page, prompter), SwitchOutcome::Rejected) << page;
        EXPECT_EQ(ws->pageType, 3);
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0],
                  (ScriptedPrompter::Message{QStringLiteral("未知参数-1(%1)").arg(page), PromptIcon::Error,
                                             QStringLiteral("Kelvora")}));
    }
    EXPECT_FALSE(QFile::exists(configPath()));
}

TEST_F(PageSwitch, NoticesOfPages7And18)
{
    // Pages 7 and 18 show the same warning under different titles; choosing 5 shows none, so
    // exactly two messages remain.
    const QString text =
        QStringLiteral("禁止使用本功能进行欺骗,敲诈等一切触发法律的事情,本软件便用于个人装逼!\r\n"
                       "点击确认按钮视为同意,若是不同意的话请关闭该软件并卸载!");
    switchPage(*ws, 7, prompter);
    switchPage(*ws, 18, prompter);
    switchPage(*ws, 5, prompter);
    EXPECT_EQ(prompter.messages, (std::vector<ScriptedPrompter::Message>{
                                     {text, PromptIcon::Warning, QStringLiteral("Kelvora")},
                                     {text, PromptIcon::Warning, QStringLiteral("重要提示")}}));
}

TEST_F(PageSwitch, SetUpSelectsTheEditorTabAndTheStoredDevice)
{
    struct Case {
        const char* stored; // "机型大小"; null: none
        int page;
        QSize screen;
        int tab;
    };
    // Stored "0", "1" and "4" pick 640×960, 640×1136 and 786×1704; "7", "abc" and no value all
    // give 750×1334.
    for (const Case& c :
         {Case{nullptr, 16, {750, 1334}, 13}, Case{"0", 5, {640, 960}, 2}, Case{"1", 28, {640, 1136}, 24},
          Case{"4", 5, {786, 1704}, 2}, Case{"7", 2, {750, 1334}, 4}, Case{"abc", 9, {750, 1334}, 7}}) {
        // A fresh workspace per case, so one case's stored value and device cannot reach the next.
        auto fresh = fixture::makeWorkspace();
        if (c.stored)
            fresh->settings.write(kConfig, QStringLiteral("机型大小"), QString::fromUtf8(c.stored));
        switchPage(*fresh, c.page, prompter);
        EXPECT_EQ(fresh->designSize, c.screen) << c.page;
        // The page layer follows the output size of the chosen device, not the design size.
        EXPECT_EQ(fresh->layers.page.width(), outputSize(fresh->device).width()) << c.page;
        EXPECT_EQ(fresh->form.selectedIndex(QStringLiteral("选择夹3")), c.tab) << c.page;
        EXPECT_EQ(fresh->form.items(kDeviceComboName), deviceModelNames()) << c.page;
    }
}

// Leaving page 1 stores the checked background radio as an index ("2" for 指定颜色) with its tag as
// the parameter, the device index, and the time under "header", and empties 列表框1.
TEST_F(PageSwitch, LeavingAPageSavesItsSettings)
{
    switchPage(*ws, 1, prompter);
    ws->form.checkRadio(QStringLiteral("单选框_1_指定颜色"),
                        {QStringLiteral("单选框_1_默认颜色"), QStringLiteral("单选框_1_指定图片")});
    ws->form.setTag(QStringLiteral("单选框_1_指定颜色"), QStringLiteral("255"));
    ws->form.setSelectedIndex(kDeviceComboName, 1);
    ws->statusBar.time = QStringLiteral("12:34");
    ws->form.setItems(QStringLiteral("列表框1"), {QStringLiteral("someone")});

    switchPage(*ws, 5, prompter);

    // A second store reading the file proves the save reached disk, not just memory.
    core::SettingsStore file;
    ASSERT_TRUE(file.load(configPath(), false).loaded());
    EXPECT_EQ(file.read(kConfig, QStringLiteral("1背景项目")), QStringLiteral("2"));
    EXPECT_EQ(file.read(kConfig, QStringLiteral("1背景参数")), QStringLiteral("255"));
    EXPECT_EQ(file.read(kConfig, QStringLiteral("机型大小")), QStringLiteral("1"));
    EXPECT_EQ(file.read(QStringLiteral("header"), QStringLiteral("时间")), QStringLiteral("12:34"));
    EXPECT_TRUE(ws->form.items(QStringLiteral("列表框1")).isEmpty());
    // The new page reads what was saved.
    EXPECT_EQ(ws->statusBar.time, QStringLiteral("12:34"));
    // Device index 1 read back gives 640×1136, as the stored "1" does at set-up.
    EXPECT_EQ(ws->designSize, QSize(640, 1136));
}

// A disabled device combo's choice is skipped, so 机型大小 stays unset.
TEST_F(PageSwitch, DisabledDeviceChoiceIsNotSaved)
{
    switchPage(*ws, 5, prompter);
    ws->form.setSelectedIndex(kDeviceComboName, 0);
    ws->form.setEnabled(kDeviceComboName, false);
    switchPage(*ws, 6, prompter);
    EXPECT_EQ(stored(QStringLiteral("机型大小")), QString());
}

// Item "3" checks 指定图片 and puts the path in its tag, "2" checks 指定颜色 with the colour number as
// tag, and no value checks 默认颜色.
TEST_F(PageSwitch, BackgroundChoiceIsReadAtSetUp)
{
    ws->settings.write(kConfig, QStringLiteral("16背景项目"), QStringLiteral("3"));
    ws->settings.write(kConfig, QStringLiteral("16背景参数"), QStringLiteral("/pictures/sea.png"));
    ws->settings.write(kConfig, QStringLiteral("17背景项目"), QStringLiteral("2"));
    ws->settings.write(kConfig, QStringLiteral("17背景参数"), QStringLiteral("16777215"));

    switchPage(*ws, 16, prompter);
    EXPECT_TRUE(ws->form.checked(QStringLiteral("单选框_16_指定图片")));
    EXPECT_FALSE(ws->form.checked(QStringLiteral("单选框_16_默认颜色")));
    EXPECT_EQ(ws->form.tag(QStringLiteral("单选框_16_指定图片")), QStringLiteral("/pictures/sea.png"));

    switchPage(*ws, 17, prompter);
    EXPECT_TRUE(ws->form.checked(QStringLiteral("单选框_17_指定颜色")));
    EXPECT_EQ(ws->form.tag(QStringLiteral("单选框_17_指定颜色")), QStringLiteral("16777215"));

    switchPage(*ws, 1, prompter); // nothing stored: the default colour
    EXPECT_TRUE(ws->form.checked(QStringLiteral("单选框_1_默认颜色")));
}

// With the page forced to 21, leaving saves under the 16 keys, since page 21 is edited with page
// 16's controls.
TEST_F(PageSwitch, LeavingThePacketViewSavesTheQqBackground)
{
    switchPage(*ws, 16, prompter);
    ws->pageType = 21; // the red-packet preview check box
    ws->form.checkRadio(QStringLiteral("单选框_16_指定颜色"),
                        {QStringLiteral("单选框_16_默认颜色"), QStringLiteral("单选框_16_指定图片")});
    ws->form.setTag(QStringLiteral("单选框_16_指定颜色"), QStringLiteral("65280"));
    switchPage(*ws, 5, prompter);
    EXPECT_EQ(stored(QStringLiteral("16背景项目")), QStringLiteral("2"));
    EXPECT_EQ(stored(QStringLiteral("16背景参数")), QStringLiteral("65280"));
}

TEST_F(PageSwitch, RunsThePagesOwnSetUpAndListClearing)
{
    // The hooks are captureless lambdas, so the counts live in statics.
    static int setUps = 0;
    static int clears = 0;
    fixture::TestPages pages;
    pages.replace(12, {nullptr, [](Workspace&, core::Prompter&) { ++setUps; }, [](Workspace&) { ++clears; }});
    ws = fixture::makeWorkspace({}, pages.catalogue());
    // Replacing the workspace drops the earlier load, so the store is pointed at the folder again.
    ws->settings.load(configPath(), true);
    switchPage(*ws, 12, prompter);
    EXPECT_EQ(setUps, 1);
    EXPECT_EQ(clears, 0);
    // Re-choosing 12 runs no set-up again; leaving for 13 runs page 12's list clearing once.
    switchPage(*ws, 12, prompter);
    switchPage(*ws, 13, prompter);
    EXPECT_EQ(setUps, 1);
    EXPECT_EQ(clears, 1);
}

TEST_F(PageSwitch, CallScreenGetsItsWallpaper)
{
    // The archive holds only the 60×100 call wallpaper; the backdrop must split the 1334-row
    // screen into 45 bar rows and 1289 page rows, with the picture's colour filling the middle.
    auto call = fixture::makeWorkspace(fixture::archiveOf(
        {{QStringLiteral("22\\systemBack.jpg"), fixture::solidPng({60, 100}, Qt::darkCyan)}}));
    switchPage(*call, 22, prompter);
    const Backdrop wallpaper = call->module()->backdrop(call->context());
    EXPECT_EQ(wallpaper.bars.size(), QSize(750, 45));
    EXPECT_EQ(wallpaper.page.size(), QSize(750, 1289));
    EXPECT_EQ(QColor(wallpaper.page.pixel(300, 600)), QColor(Qt::darkCyan));
}

} // namespace
} // namespace kelvora::screen
