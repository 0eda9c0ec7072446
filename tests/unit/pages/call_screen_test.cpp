// The incoming-call screen: the short bars layer, the slide bar and the buttons where the
// layout puts them, the text cut out of the bar, the overlay; the language and wallpaper
// handlers; the wallpaper cut again for a new device model.
#include "pages/packet/call_screen/call_screen_controls.h"
#include "pages/packet/call_screen/call_screen_editor.h"
#include "pages/packet/call_screen/call_screen_module.h"
#include "pages/packet/call_screen/call_screen_setup.h"
#include "screen/compose.h"
#include "screen/page_switch.h"
#include "unit/pages/packet_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelvora::pages {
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
    world.wallpaper = solid(640, 915, kWall);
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
    world.wallpaper = solid(750, 1289, kWall);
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

class CallScreenEditorTest : public testing::Test {
protected:
    void SetUp() override { screen::switchPage(*workspace, 22, prompter); }
    core::Form& form() { return workspace->form; }
    std::unique_ptr<screen::Workspace> workspace = makePacketWorkspace();
    core::ScriptedPrompter prompter;
    ScriptedChoosers choosers;
};

TEST_F(CallScreenEditorTest, TheBarsLayerIsShortAndTheWallpaperFitsEachDevice)
{
    for (int device = 0; device < 3; ++device) {
        form().setSelectedIndex(screen::kDeviceComboName, device);
        screen::selectDeviceModel(*workspace);
        const QSize screen = workspace->designSize;
        EXPECT_EQ(workspace->layers.bars.size(), QSize(screen.width(), 45));
        EXPECT_EQ(workspace->layers.page.size(), QSize(screen.width(), screen.height() - 45));
        EXPECT_EQ(workspace->wallpaper.bars.size(), workspace->layers.bars.size()) << device;
        EXPECT_EQ(workspace->wallpaper.page.size(), workspace->layers.page.size()) << device;
    }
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
    const QImage before = workspace->wallpaper.page;
    form().setChecked(kDefaultWallpaper, false);
    chooseCallWallpaperOption(*workspace, prompter);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("您还未现在目录请自行选择目录"));
    EXPECT_TRUE(form().checked(kDefaultWallpaper));
    EXPECT_EQ(workspace->wallpaper.page, before);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wall.png"));
    ASSERT_TRUE(solid(30, 40, qRgb(200, 30, 90)).save(path));
    choosers.files = {path};
    pickCallWallpaper(*workspace, choosers);
    EXPECT_EQ(form().text(kWallpaperPath), path);
    EXPECT_FALSE(form().checked(kDefaultWallpaper));
    EXPECT_TRUE(looksLike(workspace->wallpaper.page, 100, 100, qRgb(200, 30, 90)));
}

} // namespace
} // namespace kelvora::pages
