// The status-bar settings window "window5": every control edits one option of the status
// bar and the bars layer is composed again; closing only hides the window, after copying the
// controls into the options. Its widgets are bound to the workspace's status-bar window Form
// (its names, such as "组合框1" and "选择框15", are also names of the main window's controls);
// the logic is screen/status_bar_editor.h. A custom time that is no time is never drawn: the
// bars keep the last good one, and a box left with it says so and shows that one again.
#pragma once

#include "app/editor_window.h"
#include "app/form_binder.h"
#include "core/prompter.h"
#include "screen/workspace.h"

#include <memory>
#include <optional>

namespace Ui {
class StatusBarWindow;
}

namespace kelvora::app {

class StatusBarWindow : public EditorWindow {
    Q_OBJECT

public:
    StatusBarWindow(screen::Workspace& workspace, core::Prompter& prompter, QWidget* owner);
    ~StatusBarWindow() override;

    core::Form& form() { return workspace_.statusBarWindow; }
    // Shows the page's status bar as it is now: called when the window opens and whenever the
    // page's state was replaced (a scene opened, a step undone), so closing the window or
    // changing one option never writes stale values back.
    void showRecord();

Q_SIGNALS:
    // An option changed: the bars layer is to be composed again.
    void barsChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void edited(const QString& name);
    // The message for the custom time as typed, or nothing when it is a time.
    std::optional<QString> timeFault() const;
    // A time box was left: a wrong time is said and the last good one shown again.
    void timeEditingFinished();
    void showKeptTime();

    screen::Workspace& workspace_;
    core::Prompter& prompter_;
    std::unique_ptr<Ui::StatusBarWindow> ui_;
    FormBinder binder_;
};

} // namespace kelvora::app
