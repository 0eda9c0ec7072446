// The main editor window "window" (MainForm): the page editors in the tab control "选择夹3",
// the preview "displaybox" with its scroll bar "Scroll", the device choice "组合框10" and the
// buttons "预览生成", "输出高清截图到目录", "复制输出高清截图", "设置任务栏参数". Its widgets are
// bound to the workspace's Form by name. Each page's editor tab is built from the tab list
// (tabs/editor_tab_list.h) the first time it is needed.
#pragma once

#include "app/form_binder.h"
#include "app/session.h"
#include "screen/compose.h"

#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

namespace Ui {
class MainForm;
}

namespace kelvora::app {

class EditorTab;
class EditorWindows;
class PreviewBox;

class MainForm : public QWidget {
    Q_OBJECT

public:
    MainForm(const Session& session, QWidget* parent = nullptr);
    ~MainForm() override;

    // "预览生成": composes every layer and shows it.
    void showPreview();
    // Shows what the layers hold now (after a handler composed them).
    void present(screen::ComposeMode mode);
    // Every change of a control or a list asks for this: the screen is composed again at the
    // next frame, once however many changes came before it.
    void scheduleCompose();
    bool composePending() const { return composeTimer_.isActive(); }
    // Composes everything now; when the view was at the end of the page it follows the end.
    void composeNow();
    // After a page switch: the preview shows the new page.
    void pageSwitched();
    // Before page type `pageType` is set up: its editor tab exists (its widgets bound), and
    // the windows of the other tabs are closed.
    void prepareEditor(int pageType);

    // The editor tab at `index` of "选择夹3", built now if it has a maker; null without one.
    EditorTab* tab(int index);
    // The editor tab of page `pageType` (built now), or null: the page has nothing to edit.
    EditorTab* pageTab(int pageType);
    // The tab of the current page, or null.
    EditorTab* currentTab() const;

    EditorWindows& windows() { return *windows_; }
    PreviewBox& preview() const;
    FormBinder& binder() { return binder_; }

Q_SIGNALS:
    // "设置", or an export without a usable output directory: the shell shows "window4".
    void settingsRequested();
    // The preview shows the screen as it is now (every change of the page ends here).
    void presented();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildTabs();
    void connectHandlers();
    void connectTab(EditorTab* tab);
    void chainShellControlsAfter(EditorTab* tab);
    void layOut();
    void exportToDirectory();
    void copyToClipboard();

    Session session_;
    std::unique_ptr<Ui::MainForm> ui_;
    FormBinder binder_;
    std::vector<EditorTab*> tabs_; // by tab index; null until built
    std::unique_ptr<EditorWindows> windows_;
    QTimer composeTimer_;
    bool composing_ = false;    // the program's own changes while composing ask for nothing
    int shownMaximum_ = 0;      // the scroll range the user last saw
    bool userScrolled_ = false; // the user moved the view since the page was chosen
};

} // namespace kelvora::app
