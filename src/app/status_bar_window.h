// The status-bar settings window "window5": every control edits one option of the status
// bar and the bars layer is composed again; closing only hides the window, after copying the
// controls into the options. Its widgets are bound to the workspace's status-bar window Form
// (its names, such as "组合框1" and "选择框15", are also names of the main window's controls);
// the logic is screen/status_bar_editor.h.
#pragma once

#include "app/editor_window.h"
#include "app/form_binder.h"
#include "screen/workspace.h"

#include <memory>

namespace Ui {
class StatusBarWindow;
}

namespace kelvora::app {

class StatusBarWindow : public EditorWindow {
    Q_OBJECT

public:
    StatusBarWindow(screen::Workspace& workspace, QWidget* owner);
    ~StatusBarWindow() override;

    core::Form& form() { return workspace_.statusBarWindow; }

Q_SIGNALS:
    // An option changed: the bars layer is to be composed again.
    void barsChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void edited(const QString& name);

    screen::Workspace& workspace_;
    std::unique_ptr<Ui::StatusBarWindow> ui_;
    FormBinder binder_;
};

} // namespace kelvora::app
