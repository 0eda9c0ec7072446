// The editor fits the shell: at the shell's own size (800 × 600) no control of an editor tab
// is clipped or pushed outside what the tab shows, and a larger window gives the extra room
// to the editor's list views, not only to the preview.
#include "gui_fixture.h"

#include "app/form_binder.h"
#include "app/main_form.h"
#include "app/preview_box.h"
#include "app/tabs/wechat/wechat_tab.h"
#include "pages/chat/wechat/wechat_controls.h"

#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>

namespace kelvora::test {

using namespace pages::wechat;

namespace {

// What is wrong with how `widget` shows inside `view` (the part of the tab on screen): cut
// by its parent or the view, or smaller than it needs.
QStringList placementFaults(const QWidget* widget, const QWidget* view)
{
    QStringList faults;
    const QString name = widget->objectName();
    const QRect inParent = widget->geometry();
    if (widget->parentWidget() && !widget->parentWidget()->rect().contains(inParent))
        faults << QStringLiteral("%1 lies outside its parent").arg(name);
    const QRect onView(widget->mapTo(view, QPoint(0, 0)), widget->size());
    if (!view->rect().contains(onView))
        faults << QStringLiteral("%1 is cut by the tab's edge").arg(name);
    // Controls get at least their minimum size; a push button its text with the style's margins
    // (its size hint asks for a width of 80 whatever the text).
    QSize needed = widget->minimumSizeHint();
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        needed.setWidth(std::min(button->sizeHint().width(),
                                 button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin));
    }
    if (widget->width() < needed.width() || widget->height() < needed.height())
        faults << QStringLiteral("%1 is %2 × %3, needs %4 × %5")
                      .arg(name)
                      .arg(widget->width())
                      .arg(widget->height())
                      .arg(needed.width())
                      .arg(needed.height());
    return faults;
}

} // namespace

class EditorFitTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        choosePage(1);
        ASSERT_EQ(workspace->pageType, 1);
    }
    app::WeChatTab& tab() { return *qobject_cast<app::WeChatTab*>(shell->mainForm().tab(0)); }
    // The part of the tab the user sees: the viewport of its scroll area.
    QWidget* view() { return tab().parentWidget(); }
};

TEST_F(EditorFitTest, NoControlOfTheWeChatTabIsClippedAtTheShellsSize)
{
    ASSERT_EQ(shell->size(), QSize(800, 600));
    auto* kinds = widget<QTabWidget>(kTabs);
    ASSERT_NE(kinds, nullptr);
    QStringList faults;
    // Each page of "选择夹2" in turn: only the current page's controls are shown.
    for (int page = 0; page < kinds->count(); ++page) {
        kinds->setCurrentIndex(page);
        QCoreApplication::processEvents();
        for (const QWidget* control : tab().findChildren<QWidget*>()) {
            if (app::isBindableName(control->objectName()) && control->isVisibleTo(&tab()))
                faults << placementFaults(control, view());
        }
    }
    // Every kind's tab is on the bar, none behind scroll buttons.
    const QTabBar* bar = kinds->tabBar();
    for (int index = 0; index < bar->count(); ++index) {
        if (!bar->rect().contains(bar->tabRect(index)))
            faults << QStringLiteral("the tab %1 of %2 is cut").arg(bar->tabText(index), kTabs);
    }
    faults.removeDuplicates();
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

TEST_F(EditorFitTest, NoControlOfThePaymentDetailTabsIsClippedAtTheShellsSize)
{
    QStringList faults;
    for (const int pageType : {3, 4, 18, 7, 10, 11}) {
        choosePage(pageType);
        QCoreApplication::processEvents();
        const QWidget* page = shell->mainForm().pageTab(workspace->pageType);
        for (const QWidget* control : page->findChildren<QWidget*>()) {
            if (app::isBindableName(control->objectName()) && control->isVisibleTo(page))
                faults << placementFaults(control, page->parentWidget());
        }
    }
    faults.removeDuplicates();
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

TEST_F(EditorFitTest, NoControlOfTheRedPacketTabsIsClippedAtTheShellsSize)
{
    for (const int page : {24, 25}) {
        choosePage(page);
        QCoreApplication::processEvents();
        QWidget* pageTab = shell->mainForm().pageTab(workspace->pageType);
        ASSERT_NE(pageTab, nullptr) << page;
        QStringList faults;
        int shown = 0;
        for (const QWidget* control : pageTab->findChildren<QWidget*>()) {
            if (app::isBindableName(control->objectName()) && control->isVisibleTo(pageTab)) {
                faults << placementFaults(control, pageTab->parentWidget());
                ++shown;
            }
        }
        EXPECT_GE(shown, 17) << "every control of page " << page << " is shown";
        EXPECT_EQ(faults.join(u'\n').toStdString(), "") << page;
    }
}

TEST_F(EditorFitTest, NoControlOfTheQqOrAlipayTabIsClippedAtTheShellsSize)
{
    struct Case {
        int pageType;
        int tab;
        QString kinds;
    };
    for (const Case& c : {Case{16, 13, QStringLiteral("选择夹5")}, Case{17, 14, QStringLiteral("选择夹4")}}) {
        choosePage(c.pageType);
        QWidget* page = shell->mainForm().tab(c.tab);
        ASSERT_NE(page, nullptr);
        auto* kinds = widget<QTabWidget>(c.kinds);
        ASSERT_NE(kinds, nullptr);
        QStringList faults;
        for (int index = 0; index < kinds->count(); ++index) {
            kinds->setCurrentIndex(index);
            QCoreApplication::processEvents();
            for (const QWidget* control : page->findChildren<QWidget*>()) {
                if (app::isBindableName(control->objectName()) && control->isVisibleTo(page))
                    faults << placementFaults(control, page->parentWidget());
            }
        }
        const QTabBar* bar = kinds->tabBar();
        for (int index = 0; index < bar->count(); ++index) {
            if (!bar->rect().contains(bar->tabRect(index)))
                faults << QStringLiteral("the tab %1 of %2 is cut").arg(bar->tabText(index), c.kinds);
        }
        faults.removeDuplicates();
        EXPECT_EQ(faults.join(u'\n').toStdString(), "") << "page " << c.pageType;
    }
}

TEST_F(EditorFitTest, ALargerWindowGivesTheListsTheRoom)
{
    auto* items = widget<QTreeWidget>(kItemList);
    auto* users = widget<QWidget>(kUserList);
    ASSERT_TRUE(items && users);
    const QSize itemsBefore = items->size();
    const QSize usersBefore = users->size();
    const QSize previewBefore = shell->mainForm().preview().size();
    shell->resize(1280, 960);
    QCoreApplication::processEvents();
    EXPECT_GT(items->height(), itemsBefore.height() + 200);
    EXPECT_GT(items->width(), itemsBefore.width() + 100);
    EXPECT_GT(users->width(), usersBefore.width());
    EXPECT_GE(users->height(), usersBefore.height());
    EXPECT_GT(shell->mainForm().preview().height(), previewBefore.height());
}

// The payment pages' tabs at the shell's own size: every control shown whole.
class PaymentEditorFitTest : public ShellTest {};

// Every page's tab at the shell's own size, with each page of each of its tab controls shown
// in turn: every control shown whole.
class EveryEditorFitTest : public ShellTest {};

TEST_F(EveryEditorFitTest, EveryPagesTabShowsEveryControlWhole)
{
    ASSERT_EQ(shell->size(), QSize(800, 600));
    for (const screen::PageModule* module : workspace->catalogue().modules()) {
        if (!module->choosable)
            continue;
        choosePage(module->pageType);
        QCoreApplication::processEvents();
        const QWidget* tab = shell->mainForm().pageTab(module->pageType);
        if (!tab)
            continue; // nothing to edit
        QStringList faults;
        const auto check = [&] {
            QCoreApplication::processEvents();
            for (const QWidget* control : tab->findChildren<QWidget*>()) {
                if (app::isBindableName(control->objectName()) && control->isVisibleTo(tab))
                    faults << placementFaults(control, tab->parentWidget());
            }
        };
        check();
        for (QTabWidget* kinds : tab->findChildren<QTabWidget*>()) {
            for (int index = 0; index < kinds->count(); ++index) {
                kinds->setCurrentIndex(index);
                check();
            }
        }
        faults.removeDuplicates();
        EXPECT_EQ(faults.join(u'\n').toStdString(), "") << "page " << module->pageType;
    }
}

TEST_F(PaymentEditorFitTest, NoControlOfTheBillListOrTransferReceiptTabIsClipped)
{
    ASSERT_EQ(shell->size(), QSize(800, 600));
    QStringList faults;
    for (const int page : {15, 2}) {
        choosePage(page);
        QCoreApplication::processEvents();
        const app::EditorTab* tab = shell->mainForm().pageTab(workspace->pageType);
        ASSERT_NE(tab, nullptr) << "page " << page;
        for (const QWidget* control : tab->findChildren<QWidget*>()) {
            if (app::isBindableName(control->objectName()) && control->isVisibleTo(tab))
                faults << placementFaults(control, tab->parentWidget());
        }
    }
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

} // namespace kelvora::test
