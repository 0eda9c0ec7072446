// The keyboard reaches everything: Tab goes from any editor's fields on to the device combo
// and the shell's buttons.
#include "gui_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

namespace kelvora::test {

using KeyboardTest = ShellTest;

// Each listed page puts a different editor in the tab widget, and the walk from that editor's
// first field must reach every shell control in order.
TEST_F(KeyboardTest, TabGoesFromEveryEditorToTheShellButtons)
{
    // Compared whole with EXPECT_EQ, so each name must be reached once and in this order, combo
    // first.
    const QStringList shell{QStringLiteral("组合框10"), QStringLiteral("Draw"), QStringLiteral("按钮6"),
                            QStringLiteral("按钮22")};
    for (const int page : {1, 2, 7, 17, 22, 24}) {
        SCOPED_TRACE(page);
        choosePage(page);
        QWidget* editor = widget<QTabWidget>(QStringLiteral("选择夹3"))->currentWidget();
        QLineEdit* first = nullptr;
        // Takes the first line edit in findChildren order that is visible, enabled and takes Tab
        // focus; later matches are ignored.
        for (QLineEdit* field : editor->findChildren<QLineEdit*>()) {
            if (!first && field->isVisibleTo(mainWindow()) && field->isEnabled() &&
                (field->focusPolicy() & Qt::TabFocus))
                first = field;
        }
        ASSERT_NE(first, nullptr);
        mainWindow()->activateWindow();
        QApplication::setActiveWindow(mainWindow());
        first->setFocus(Qt::TabFocusReason);
        if (QApplication::focusWidget() != first)
            GTEST_SKIP() << "the platform gives no keyboard focus";

        QStringList reached;
        // Stops once four names are collected, or after 300 presses so a cycle that never reaches
        // them still ends.
        for (int press = 0; press < 300 && reached.size() < shell.size(); ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            if (shell.contains(focused->objectName()))
                reached << focused->objectName();
        }
        EXPECT_EQ(reached, shell);
    }
}

} // namespace kelvora::test
