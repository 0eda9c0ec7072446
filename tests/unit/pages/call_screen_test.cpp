// The incoming-call screen: the short bars layer, the slide bar and the buttons where the
// layout puts them, the text cut out of the bar, the overlay; the language and wallpaper
// handlers; the chosen wallpaper kept as the page's data through scenes, device changes,
// undo steps and page switches.
#include "pages/packet/call_screen/call_screen_controls.h"
#include "pages/packet/call_screen/call_screen_editor.h"
#include "pages/packet/call_screen/call_screen_module.h"
#include "pages/packet/call_screen/call_screen_setup.h"
#include "screen/compose.h"
#include "screen/page_state.h"
#include "screen/page_switch.h"
#include "screen/scene_file.h"
#include "unit/pages/packet_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::call_screen_test {
namespace {

using namespace test;
using namespace call_screen;
using screen::DeviceModel;

constexpr QRgb kDecline = 0xFFFF3B30;
constexpr QRgb kAnswer = 0xFF4CD964;
constexpr QRgb kWall = 0xFF3080C0;

class CallScreenPageTest : public testing::Test {
protected:
    void SetUp() override { declareCallScreenEditor(world.form); }
    void unlock() { world.form.checkRadio(kUnlockedMode, kModeButtons); }
    // A wallpaper of one colour chosen in the editor: the page's own backdrop is cut from it.
    void chooseWallpaper(QRgb colour)
    {
        world.form.setChecked(kDefaultWallpaper, false);
        world.form.setPicture(kWallpaperPath, pngOf(solid(64, 64, colour)));
    }
    PacketWorld world;
};

TEST_F(CallScreenPageTest, ButtonsSitWhereTheLayoutPutsThemAtEveryDevice)
{
    struct Case {
        DeviceModel device;
        int pageHeight;
        int left;
        int right;
        int top;
    };
    const Case cases[] = {
        {DeviceModel::IPhone4, 915, 62, 443, 659},
        {DeviceModel::IPhone5, 1091, 62, 443, 835},
        {DeviceModel::IPhone6, 1289, 121, 494, 979},
    };
    unlock();
    for (const Case& c : cases) {
        const QImage layer = world.render(kCallScreenPage, c.device);
        ASSERT_EQ(layer.height(), c.pageHeight);
        // The circles fill their 135-px boxes (their anti-aliased rims aside).
        for (const auto& [colour, left] : {std::pair{kDecline, c.left}, std::pair{kAnswer, c.right}}) {
            const QRect circle = boundsOf(layer, colour, 40);
            EXPECT_TRUE(QRect(left, c.top, 135, 135).contains(circle)) << c.pageHeight;
            EXPECT_GE(circle.width(), 133) << c.pageHeight;
            EXPECT_GE(circle.height(), 133) << c.pageHeight;
        }
        // Remind and message glyphs centred on their columns, on y = top - 120 - height.
        EXPECT_EQ(boundsOf(layer, kRemind), QRect(c.left + 67 - 22 + 1, c.top - 120 - 44 - 22, 44, 44))
            << c.pageHeight;
        EXPECT_EQ(boundsOf(layer, kMessage), QRect(c.right + 67 - 22 + 1, c.top - 120 - 40 - 20, 44, 40))
            << c.pageHeight;
    }
}

TEST_F(CallScreenPageTest, LockScreenHasTheBarAndKnobButNoDeclineOrAnswer)
{
    chooseWallpaper(kWall);
    const QImage layer = world.render(kCallScreenPage, DeviceModel::IPhone4);
    EXPECT_TRUE(boundsOf(layer, kDecline, 40).isEmpty());
    EXPECT_TRUE(boundsOf(layer, kAnswer, 40).isEmpty());
    EXPECT_FALSE(boundsOf(layer, kRemind).isEmpty());
    EXPECT_FALSE(boundsOf(layer, kMessage).isEmpty());
    // The bar spans x 70..570 at y 605..740; its knob is white around the answer glyph.
    EXPECT_EQ(boundsOf(layer, kGlyph), QRect(70 + 7 + 60 - 32 + 1, 605 + 7 + 60 - 32 + 1, 64, 64));
    EXPECT_TRUE(looksLike(layer, 70 + 7 + 10 + 5, 605 + 67, qRgb(255, 255, 255), 8));
    // Frosted inside the bar (lighter than the wallpaper), lightly shaded outside it.
    EXPECT_GT(qGray(layer.pixel(550, 672)), qGray(kWall) + 10);
    EXPECT_LT(qGray(layer.pixel(30, 672)), qGray(kWall));
}

TEST_F(CallScreenPageTest, SlideTextIsCutOutOfTheBarAndTheOverlayFollowsTheWallpaperMode)
{
    chooseWallpaper(kWall);
    world.form.checkRadio(kBlurredWallpaper, kWallpaperModeButtons);
    world.form.setText(kSlideText, QStringLiteral("slide"));
    const QImage layer = world.render(kCallScreenPage, DeviceModel::IPhone6);
    const int barMiddle = 1289 - 310 + 67;
    // Outside the bar: dark (alpha 180); in the bar: the wallpaper under a light glass; the
    // glyphs: holes in the glass, darkened like the screen.
    const int dark = qGray(layer.pixel(30, barMiddle));
    const int glass = qGray(layer.pixel(640, barMiddle));
    EXPECT_LT(dark, qGray(kWall) / 2);
    EXPECT_GT(glass, qGray(kWall));
    int holes = 0;
    for (int x = 198; x < 198 + 750 - 140 - 77 - 121; ++x)
        holes += std::abs(qGray(layer.pixel(x, barMiddle)) - dark) < 6;
    EXPECT_GT(holes, 5) << "the glyphs show the darkened wallpaper";

    unlock();
    const QImage unlocked = world.render(kCallScreenPage, DeviceModel::IPhone6);
    EXPECT_EQ(qGray(unlocked.pixel(640, barMiddle)), dark) << "no bar: darkened all over";
    world.form.checkRadio(kSharpWallpaper, kWallpaperModeButtons);
    EXPECT_GT(qGray(world.render(kCallScreenPage, DeviceModel::IPhone6).pixel(30, barMiddle)),
              qGray(kWall) - 8);
}

// A slide text of any length stays in its room on the bar: clear of the knob, readable (it
// shrinks to the floor, then is shortened), never past the bar's end.
TEST_F(CallScreenPageTest, ALongSlideTextStaysClearOfTheKnobAndInsideTheBar)
{
    chooseWallpaper(kWall);
    world.form.checkRadio(kBlurredWallpaper, kWallpaperModeButtons);
    for (const QString& text : {QStringLiteral("滚动一下即可接听"),
                                QStringLiteral("slide to answer the call from the office before lunch")}) {
        world.form.setText(kSlideText, text);
        const QImage layer = world.render(kCallScreenPage, DeviceModel::IPhone4);
        const int barMiddle = layer.height() - 310 + 67;
        const int dark = qGray(layer.pixel(30, barMiddle));
        const auto holesIn = [&](int from, int to) {
            int holes = 0;
            for (int x = from; x < to; ++x)
                for (int y = barMiddle - 20; y <= barMiddle + 20; ++y)
                    holes += std::abs(qGray(layer.pixel(x, y)) - dark) < 6;
            return holes;
        };
        const int knobEnd = 70 + 7 + 121;
        const int roomEnd = 640 - 70 - 77 + 7;
        EXPECT_EQ(holesIn(knobEnd, knobEnd + 12), 0) << text.toStdString() << ": touches the knob";
        EXPECT_EQ(holesIn(roomEnd - 12, 640 - 70 - 12), 0) << text.toStdString() << ": runs to the bar's end";
        EXPECT_GT(holesIn(knobEnd, roomEnd), 200) << text.toStdString() << ": no readable text";
    }
}

class CallScreenEditorTest : public testing::Test {
protected:
    void SetUp() override { screen::switchPage(*workspace, 22, prompter); }
    core::Form& form() { return workspace->form; }
    // The wallpaper the pipeline draws the page on now.
    static screen::Backdrop wallpaper(screen::Workspace& ws)
    {
        return kCallScreenPage.backdrop(ws.context());
    }
    static void selectDevice(screen::Workspace& ws, int device)
    {
        ws.form.setSelectedIndex(screen::kDeviceComboName, device);
        screen::selectDeviceModel(ws);
    }
    // Chooses a picture file of kChosen in the editor, as "..." does.
    void pickWallpaper()
    {
        const QString path = dir.filePath(QStringLiteral("wall.png"));
        ASSERT_TRUE(solid(30, 40, kChosen).save(path));
        choosers.files = {path};
        pickCallWallpaper(*workspace, choosers);
        ASSERT_TRUE(shows(*workspace, kChosen));
    }
    static bool shows(screen::Workspace& ws, QRgb colour)
    {
        return looksLike(wallpaper(ws).page, 100, 100, colour);
    }

    static constexpr QRgb kChosen = qRgb(200, 30, 90);
    static constexpr QRgb kDefault = qRgb(40, 120, 200); // the archive's "22\systemBack.jpg"
    std::unique_ptr<screen::Workspace> workspace = makePacketWorkspace();
    core::ScriptedPrompter prompter;
    ScriptedChoosers choosers;
    QTemporaryDir dir;
};

TEST_F(CallScreenEditorTest, TheKeptLockedBackgroundDrawsWhatAFreshComposeDraws)
{
    // The locked screen's background is kept between composes: a compose from it must match a
    // workspace composing it for the first time, and a change of what it is drawn from must
    // not bring back the old one.
    const std::pair<const char*, std::function<void(screen::Workspace&)>> changes[] = {
        {"as set up", [](screen::Workspace&) {}},
        {"slide text",
         [](screen::Workspace& ws) { ws.form.setText(kSlideText, QStringLiteral("slide to answer")); }},
        {"darkened wallpaper",
         [](screen::Workspace& ws) { ws.form.checkRadio(kBlurredWallpaper, kWallpaperModeButtons); }},
    };
    for (int device = 0; device < screen::kDeviceModelCount; ++device) {
        auto keeping = makePacketWorkspace();
        screen::switchPage(*keeping, 22, prompter);
        selectDevice(*keeping, device);
        for (const auto& [name, change] : changes) {
            SCOPED_TRACE(std::string(name) + " on device " + std::to_string(device));
            change(*keeping);
            kelvora::test::composedPage(*keeping);
            const QImage kept = kelvora::test::composedPage(*keeping);
            auto first = makePacketWorkspace();
            screen::switchPage(*first, 22, prompter);
            selectDevice(*first, device);
            for (const auto& [_, earlier] : changes) {
                earlier(*first);
                if (&earlier == &change)
                    break;
            }
            EXPECT_TRUE(kept == kelvora::test::composedPage(*first));
        }
    }
}

TEST_F(CallScreenEditorTest, TheBarsLayerIsShortAndTheWallpaperFitsEachDevice)
{
    for (int device = 0; device < 3; ++device) {
        selectDevice(*workspace, device);
        const QSize screen = workspace->designSize;
        EXPECT_EQ(workspace->layers.bars.size(), QSize(screen.width(), 45));
        EXPECT_EQ(workspace->layers.page.size(), QSize(screen.width(), screen.height() - 45));
        EXPECT_EQ(wallpaper(*workspace).bars.size(), workspace->layers.bars.size()) << device;
        EXPECT_EQ(wallpaper(*workspace).page.size(), workspace->layers.page.size()) << device;
    }
    // Without a device choice the bars keep their height: they are the top of the wallpaper.
    form().setSelectedIndex(screen::kDeviceComboName, -1);
    screen::selectDeviceModel(*workspace);
    EXPECT_EQ(workspace->layers.bars.height(), 45);
}

TEST_F(CallScreenEditorTest, LanguageAndWallpaperOptionsResetTheSlideText)
{
    form().setText(kSlideText, QStringLiteral("typed"));
    form().setSelectedIndex(kLanguage, 2);
    chooseCallLanguage(*workspace);
    EXPECT_EQ(form().text(kSlideText), QStringLiteral("slide to answer"));

    form().setText(kSlideText, QStringLiteral("typed"));
    form().setSelectedIndex(kLanguage, 1);
    form().checkRadio(kBlurredWallpaper, kWallpaperModeButtons);
    chooseCallWallpaperOption(*workspace, prompter);
    EXPECT_EQ(form().text(kSlideText), QStringLiteral("掃一下即可接聽"));
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(CallScreenEditorTest, WallpaperFileReplacesTheDefaultAndAMissingOneIsRefused)
{
    EXPECT_TRUE(shows(*workspace, kDefault));
    form().setChecked(kDefaultWallpaper, false);
    chooseCallWallpaperOption(*workspace, prompter);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("您还未现在目录请自行选择目录"));
    EXPECT_TRUE(form().checked(kDefaultWallpaper));
    EXPECT_TRUE(shows(*workspace, kDefault));

    pickWallpaper();
    EXPECT_EQ(form().text(kWallpaperPath), dir.filePath(QStringLiteral("wall.png")));
    EXPECT_FALSE(form().checked(kDefaultWallpaper));
    // The picture is kept, not the file: it stays when the file goes.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("wall.png"))));
    form().checkRadio(kBlurredWallpaper, kWallpaperModeButtons);
    chooseCallWallpaperOption(*workspace, prompter);
    form().checkRadio(kSharpWallpaper, kWallpaperModeButtons);
    chooseCallWallpaperOption(*workspace, prompter);
    EXPECT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(shows(*workspace, kChosen));

    // "默认壁纸" shows the default again and keeps the choice for later.
    form().setChecked(kDefaultWallpaper, true);
    chooseCallWallpaperOption(*workspace, prompter);
    EXPECT_TRUE(shows(*workspace, kDefault));
    form().setChecked(kDefaultWallpaper, false);
    chooseCallWallpaperOption(*workspace, prompter);
    EXPECT_TRUE(shows(*workspace, kChosen));
}

// The chosen wallpaper is the page's own data: a scene (and so an autosave) carries it, the
// screen drawn from the scene is the screen it was written from, and no path goes with it.
TEST_F(CallScreenEditorTest, ChosenWallpaperTravelsInScenes)
{
    pickWallpaper();
    screen::compose(*workspace, screen::ComposeMode::All);
    const QByteArray json = screen::sceneToJson(screen::captureScene(*workspace));
    EXPECT_FALSE(QString::fromUtf8(json).contains(dir.path()));

    const screen::SceneParse parsed = screen::parseScene(json, workspace->catalogue());
    ASSERT_TRUE(parsed.scene) << parsed.error.toStdString();
    auto opened = makePacketWorkspace();
    screen::applyScene(*opened, *parsed.scene);
    screen::compose(*opened, screen::ComposeMode::All);
    EXPECT_TRUE(shows(*opened, kChosen));
    EXPECT_TRUE(opened->layers.bars == workspace->layers.bars);
    EXPECT_TRUE(opened->layers.page == workspace->layers.page);
}

TEST_F(CallScreenEditorTest, ChosenWallpaperStaysThroughDeviceChangesAndPageSwitches)
{
    pickWallpaper();
    for (int device : {0, 1, 2}) {
        selectDevice(*workspace, device);
        EXPECT_TRUE(shows(*workspace, kChosen)) << device;
        EXPECT_EQ(wallpaper(*workspace).page.size(), workspace->layers.page.size()) << device;
    }
    screen::switchPage(*workspace, 24, prompter);
    screen::switchPage(*workspace, 22, prompter);
    EXPECT_FALSE(form().checked(kDefaultWallpaper));
    EXPECT_TRUE(shows(*workspace, kChosen));
}

// Undo puts the page state back; across a change of device the wallpaper is cut again from
// the picture the state holds, in both directions.
TEST_F(CallScreenEditorTest, UndoAcrossADeviceChangeKeepsEachStepsWallpaper)
{
    const screen::PageState before = screen::capturePageState(*workspace);
    pickWallpaper();
    const screen::PageState picked = screen::capturePageState(*workspace);
    selectDevice(*workspace, 0);

    screen::restorePageState(*workspace, picked);
    EXPECT_EQ(workspace->layers.page.width(), 750);
    EXPECT_TRUE(shows(*workspace, kChosen));
    selectDevice(*workspace, 0);
    screen::restorePageState(*workspace, before);
    EXPECT_TRUE(shows(*workspace, kDefault));
    screen::restorePageState(*workspace, picked);
    EXPECT_TRUE(shows(*workspace, kChosen));
}

} // namespace
} // namespace kelvora::pages::call_screen_test
