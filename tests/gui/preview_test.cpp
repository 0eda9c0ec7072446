// The preview: the scroll bar follows the page's overflow and the wheel stops at its end; the
// status-bar window recomposes the bars layer only; the box's place and growth. (The time a
// composition of the sample page takes is measured by bench_toolkit.)
#include "gui_fixture.h"

#include "app/editor_layout.h"
#include "app/editor_windows.h"
#include "app/main_form.h"
#include "app/preview_box.h"
#include "app/status_bar_window.h"
#include "screen/compose.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <algorithm>

namespace kelvora::test {

namespace {

// A wheel turn of `notches` (positive away from the user) over `target`.
void turnWheel(QWidget* target, int notches)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

} // namespace

class PreviewTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        choosePage(1);
        ASSERT_EQ(workspace->pageType, 1);
    }
    QScrollBar* scroll() { return widget<QScrollBar>(QStringLiteral("Scroll")); }
};

TEST_F(PreviewTest, TheScrollBarFollowsTheOverflowAndTheWheelStopsAtTheEnd)
{
    EXPECT_FALSE(scroll()->isVisible()) << "the sample transcript fits the page";
    widget<QTabWidget>(QStringLiteral("选择夹2"))->setCurrentIndex(1);
    for (int i = 0; i < 12; ++i) {
        workspace->form.setText(QStringLiteral("编辑框2"), QStringLiteral("message %1").arg(i));
        click(QStringLiteral("按钮2"));
    }
    ASSERT_TRUE(scroll()->isVisible());
    const int overflow = scroll()->maximum();
    EXPECT_GT(overflow, 0);
    EXPECT_EQ(overflow, workspace->form.control(QStringLiteral("Scroll")).maximum);

    const QImage top = preview();
    turnWheel(scroll(), -1); // towards the user: down the transcript by 10 per degree
    EXPECT_EQ(scroll()->value(), std::min(150, overflow));
    EXPECT_EQ(workspace->form.value(QStringLiteral("Scroll")), scroll()->value());
    EXPECT_NE(preview(), top) << "scrolling composes the page layer again";

    turnWheel(&shell->mainForm().preview(), -100); // far past the end, over the box itself
    EXPECT_EQ(scroll()->value(), overflow);
    turnWheel(scroll(), 100);
    EXPECT_EQ(scroll()->value(), 0);
}

TEST_F(PreviewTest, TheStatusBarWindowChangesOnlyTheBarsLayer)
{
    app::StatusBarWindow& window = shell->mainForm().windows().statusBar();
    auto* alarm = widget<QCheckBox>(QStringLiteral("选择框16"), &window);
    const QImage bars = workspace->layers.bars.copy();
    const QImage page = workspace->layers.page.copy();
    const bool alarmWas = workspace->statusBar.alarm;
    const bool transferReceived = workspace->form.checked(QStringLiteral("选择框16"));

    alarm->click();

    EXPECT_EQ(workspace->statusBar.alarm, !alarmWas);
    EXPECT_NE(workspace->layers.bars, bars);
    EXPECT_EQ(workspace->layers.page, page);
    // The main window's control of the same name (the transfer's "已接收") is another control.
    EXPECT_EQ(workspace->form.checked(QStringLiteral("选择框16")), transferReceived);

    // Closing only hides it.
    window.show();
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(&shell->mainForm().windows().statusBar(), &window);
}

TEST_F(PreviewTest, TheDeviceComboResizesTheLayers)
{
    auto* devices = widget<QComboBox>(QStringLiteral("组合框10"));
    ASSERT_EQ(devices->count(), 6);
    // The old models keep their items; the new ones are named by class and size.
    EXPECT_EQ(devices->itemText(2), QStringLiteral("iphone6 s/7/8"));
    EXPECT_EQ(devices->itemText(3), QStringLiteral("6.1 英寸 刘海屏 1170 × 2532"));
    devices->setCurrentIndex(0);
    EXPECT_EQ(workspace->designSize, QSize(640, 960));
    EXPECT_EQ(workspace->layers.page.size(), QSize(640, 960 - 128 - 100));
    // A cut-out model: design pixels for the pages, three pixels a point in the layers.
    devices->setCurrentIndex(4);
    EXPECT_EQ(workspace->designSize, QSize(786, 1704));
    EXPECT_EQ(workspace->layers.bars.size(), QSize(1179, 294));
    EXPECT_EQ(workspace->layers.input.size(), QSize(1179, 252));
    EXPECT_EQ(workspace->layers.page.size(), QSize(1179, 2556 - 294 - 252));
}

TEST_F(PreviewTest, AResizedShellGrowsThePreview)
{
    app::PreviewBox& box = shell->mainForm().preview();
    EXPECT_EQ(box.size(), QSize(275, 550));
    shell->resize(1300, 1000);
    EXPECT_EQ(shell->mainForm().size(), QSize(1255, 960));
    EXPECT_EQ(box.size(), QSize(950 * 750 / 1334, 950));
    EXPECT_EQ(preview().size(), box.size());
    EXPECT_EQ(scroll()->geometry().left(), box.geometry().right() + 1);
}

TEST(EditorLayout, KeepsTheBoxOfTheShellsOwnSizeAndGrowsItInProportion)
{
    const app::EditorGeometry own = app::editorGeometry(QSize(755, 560), QSize(750, 1334));
    EXPECT_EQ(own.tabs, QRect(0, 5, 455, 450));
    EXPECT_EQ(own.box, QRect(460, 5, 275, 550));
    EXPECT_EQ(own.scroll.topLeft(), QPoint(735, 5));
    EXPECT_EQ(own.scroll.height(), 550);

    const app::EditorGeometry large = app::editorGeometry(QSize(1875, 1040), QSize(750, 1334));
    EXPECT_EQ(large.box.height(), 1030);
    EXPECT_EQ(large.box.width(), 1030 * 750 / 1334);
}

} // namespace kelvora::test
