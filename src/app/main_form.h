// The main editor window "window" (MainForm): the page editors in the tab control "选择夹3",
// the preview "displaybox" with its scroll bar "Scroll", the device choice "组合框10" and the
// buttons "预览生成", "输出高清截图到目录", "复制输出高清截图", "设置任务栏参数". Its widgets are
// bound to the workspace's Form by name.
#pragma once

#include "app/form_binder.h"
#include "app/session.h"
#include "screen/compose.h"

#include <QWidget>
#include <memory>

namespace Ui {
class MainForm;
}

namespace kelvora::app {

class EditorWindows;
class PreviewBox;
class WeChatTab;

class MainForm : public QWidget {
    Q_OBJECT

public:
    MainForm(const Session& session, QWidget* parent = nullptr);
    ~MainForm() override;

    // "预览生成": composes every layer and shows it.
    void showPreview();
    // Shows what the layers hold now (after a handler composed them).
    void present(screen::ComposeMode mode);
    // After a page switch: the preview shows the new page.
    void pageSwitched();

    EditorWindows& windows() { return *windows_; }
    PreviewBox& preview() const;
    FormBinder& binder() { return binder_; }

Q_SIGNALS:
    // "设置", or an export without a usable output directory: the shell shows "window4".
    void settingsRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildTabs();
    void connectHandlers();
    void layOut();
    void firstShown();
    void exportToDirectory();
    void copyToClipboard();

    Session session_;
    std::unique_ptr<Ui::MainForm> ui_;
    FormBinder binder_;
    WeChatTab* weChat_ = nullptr;
    std::unique_ptr<EditorWindows> windows_;
    bool shownBefore_ = false;
};

} // namespace kelvora::app
