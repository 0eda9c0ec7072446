// The shell: choosing a screen through the bridge, choosing it again, the editor before any
// screen, the exit question, the bar.
#include "gui_fixture.h"
#include "pages/chat/wechat/wechat_lists.h"

#include "app/home_bridge.h"
#include "app/home_page.h"
#include "app/main_form.h"
#include "app/nav_bar.h"
#include "app/preview_box.h"

#include <QFileInfo>
#include <QSignalSpy>

namespace kelvora::test {

namespace {

// Samples every third pixel in each direction over the area, with right and bottom edges included,
// and ignores alpha. It returns true at the first pixel that is not white. A 9 × 9 area gives 3 ×
// 3 = 9 samples.
bool hasColourOtherThanWhite(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); y += 3) {
        for (int x = area.left(); x <= area.right(); x += 3) {
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                return true;
        }
    }
    return false;
}

} // namespace

TEST_F(ShellTest, BridgeSwitchSetsUpThePageComposesItAndShowsTheEditor)
{
    // The editor stays hidden until a page has been chosen.
    ASSERT_FALSE(shell->mainForm().isVisible());
    choosePage(1);

    EXPECT_EQ(workspace->pageType, 1);
    EXPECT_TRUE(shell->mainForm().isVisible());
    EXPECT_FALSE(shell->homePage().isVisible());
    EXPECT_EQ(shell->navBar().selected(), app::kNavEditor);
    // The sample transcript of the page set-up, in the list view and in the layers.
    EXPECT_EQ(pages::weChatLists(*workspace).items.size(), 4u);
    EXPECT_EQ(itemRows(*shell), 4);
    EXPECT_EQ(workspace->layers.page.size(), QSize(750, 1106));
    const QImage shown = preview();
    ASSERT_FALSE(shown.isNull());
    // The picture the box shows is scaled to the box's own size.
    EXPECT_EQ(shown.size(), shell->mainForm().preview().size());
    // The page's grey background and its bubbles reach the box.
    EXPECT_TRUE(
        hasColourOtherThanWhite(shown, QRect(0, shown.height() / 3, shown.width(), shown.height() / 3)));
}

TEST_F(ShellTest, ChoosingTheCurrentPageAgainChangesNothing)
{
    choosePage(1);
    // Removing an item from the model without touching the view lets the test see whether choosing
    // the page again rebuilds either one.
    pages::weChatLists(*workspace).items.pop_back();
    const auto items = pages::weChatLists(*workspace).items;
    const QString configPath = workspace->settings.path();

    shell->click(app::kNavHome);
    choosePage(1);

    EXPECT_EQ(pages::weChatLists(*workspace).items, items);
    EXPECT_EQ(itemRows(*shell), 4); // the list view was not rebuilt either
    // No settings file is written, and the streamed text is printed only if the check fails.
    EXPECT_FALSE(QFileInfo::exists(configPath)) << "the page was saved";
    EXPECT_TRUE(shell->mainForm().isVisible());
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(ShellTest, AnUnknownPageIsRefusedAndTheEditorNeedsAPageFirst)
{
    // Page 0 is refused: the editor stays hidden, a message asks for a first choice, and the bar
    // stays on home.
    choosePage(0);
    EXPECT_EQ(workspace->pageType, 0);
    EXPECT_FALSE(shell->mainForm().isVisible());
    EXPECT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("首次打开请选择你需要载入的项目！")});
    EXPECT_EQ(shell->navBar().selected(), app::kNavHome);

    // The bridge takes a string. 29 is refused as an unknown argument, and the page stays 0.
    shell->homePage().bridge().switchFunction(QStringLiteral("29"));
    EXPECT_EQ(workspace->pageType, 0);
    EXPECT_EQ(messageTexts().at(1), QStringLiteral("未知参数-1(29)"));
}

TEST_F(ShellTest, AnsweringNoToTheExitQuestionKeepsEverything)
{
    choosePage(1);
    QSignalSpy exits(shell.get(), &app::ShellWindow::exitConfirmed);
    const auto items = pages::weChatLists(*workspace).items;

    prompter.answers = {false};
    // close() returns false when the exit question is answered no, and the window stays open.
    EXPECT_FALSE(shell->close());
    EXPECT_TRUE(shell->isVisible());
    EXPECT_EQ(exits.count(), 0);
    EXPECT_EQ(pages::weChatLists(*workspace).items, items);
    EXPECT_EQ(prompter.messages.back().text, app::kExitQuestion);
    EXPECT_EQ(prompter.messages.back().icon, core::PromptIcon::Question);

    prompter.answers = {true};
    shell->close();
    // A yes answer emits exitConfirmed exactly once.
    EXPECT_EQ(exits.count(), 1);
}

TEST_F(ShellTest, TheMenuItemSlidesTheBarOpenAndAClickInAPageClosesIt)
{
    app::NavBar& bar = shell->navBar();
    shell->click(app::kNavMenu);
    EXPECT_TRUE(bar.isSliding());
    // A second menu click during the slide does not reverse it. QTRY_VERIFY keeps the event loop
    // running until the slide ends.
    shell->click(app::kNavMenu); // ignored while sliding
    QTRY_VERIFY(!bar.isSliding());
    EXPECT_TRUE(bar.isOpen());
    EXPECT_EQ(bar.width(), app::kNavOpenWidth);

    // Choosing a page item slides the open bar closed and shows that page.
    shell->click(app::kNavAbout);
    QTRY_VERIFY(!bar.isSliding());
    EXPECT_FALSE(bar.isOpen());
    EXPECT_EQ(bar.width(), app::kNavClosedWidth);
    EXPECT_TRUE(shell->aboutPage().isVisible());
}

TEST(HomeBridge, ReadsTheLeadingNumberOfItsArgument)
{
    EXPECT_EQ(app::leadingNumber(QStringLiteral("1")), 1);
    EXPECT_EQ(app::leadingNumber(QStringLiteral(" 16abc")), 16);
    EXPECT_EQ(app::leadingNumber(QStringLiteral("abc")), 0);
    EXPECT_EQ(app::leadingNumber(QStringLiteral("-3")), -3);
    // Eleven digits exceed the int range, and the result is 0. Other cases: a leading space is
    // skipped, digits stop at the first letter, no digits give 0, and a sign is kept.
    EXPECT_EQ(app::leadingNumber(QStringLiteral("99999999999")), 0);
}

} // namespace kelvora::test
