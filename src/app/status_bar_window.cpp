// The status-bar settings window.
#include "app/status_bar_window.h"

#include "editor/input_checks.h"
#include "screen/status_bar_editor.h"
#include "ui_status_bar_window.h"

#include <QCloseEvent>
#include <QLineEdit>

namespace kelvora::app {

using namespace screen::window5;

// The binder works on the workspace's statusBarWindow form, the same Form that form() returns.
StatusBarWindow::StatusBarWindow(screen::Workspace& workspace, core::Prompter& prompter, QWidget* owner)
    : EditorWindow(owner), workspace_(workspace), prompter_(prompter),
      ui_(std::make_unique<Ui::StatusBarWindow>()), binder_(workspace.statusBarWindow)
{
    // The designed widgets must exist before binder_.bind looks them up by name.
    ui_->setupUi(this);
    // The window's controls exist from its creation; a page switch fills them again.
    if (screen::declareStatusBarWindow(form()))
        screen::statusBarWindowCreated(form(), workspace_.statusBar, workspace_.clock());
    binder_.bind(this);
    connect(&binder_, &FormBinder::edited, this, &StatusBarWindow::edited);
    // Only the hour and minute boxes get editingFinished, which checks the whole time once the
    // user leaves a box.
    for (const QString& box : {kHour, kMinute}) {
        if (auto* edit = binder_.widgetAs<QLineEdit>(box))
            connect(edit, &QLineEdit::editingFinished, this, &StatusBarWindow::timeEditingFinished);
    }
    binder_.onClicked(QStringLiteral("按钮_任务栏全部随机"), this, [this] {
        // Randomizing changes several options at once, so the bars are composed again afterwards.
        screen::randomizeStatusBar(form(), workspace_.statusBar, workspace_.random, workspace_.clock());
        Q_EMIT barsChanged();
    });
}

StatusBarWindow::~StatusBarWindow() = default;

void StatusBarWindow::showRecord()
{
    screen::statusBarWindowShowsRecord(form(), workspace_.statusBar, workspace_.clock());
}

// Dispatches on the edited control's name. Every branch ends in barsChanged except a time that
// does not pass timeFault, which returns before anything changes.
void StatusBarWindow::edited(const QString& name)
{
    core::Form& controls = form();
    core::StatusBarSettings& settings = workspace_.statusBar;
    if (name == kStyle)
        screen::statusBarStyleChanged(controls, settings);
    else if (name == kCustomTime)
        screen::statusBarCustomTimeToggled(controls, settings, workspace_.clock());
    else if (name == kHour || name == kMinute) {
        // Half-typed ("1", "") is no time yet: the bars keep the last good one.
        if (timeFault())
            return;
        // Reached only when hour and minute form a valid time, so the settings never receive a bad
        // one.
        screen::statusBarTimeEdited(controls, settings);
    } else if (name == kBattery)
        screen::statusBarSliderMoved(controls, settings);
    else
        screen::statusBarControlChanged(controls, settings, name);
    Q_EMIT barsChanged();
}

std::optional<QString> StatusBarWindow::timeFault() const
{
    // The check reads the form's texts, not the settings: hour "9" and minute "05" are checked as
    // "9:05".
    const core::Form& controls = workspace_.statusBarWindow;
    return editor::checkTime(controls.text(kHour) + QLatin1Char(':') + controls.text(kMinute),
                             QStringLiteral("时间"));
}

void StatusBarWindow::timeEditingFinished()
{
    if (const auto fault = timeFault()) {
        showKeptTime(); // first, so the message box taking the focus finds a good time
        prompter_.warn(*fault);
    }
}

void StatusBarWindow::showKeptTime()
{
    // The kept time is split at ':'. Anything other than exactly two parts leaves the boxes as
    // they are.
    const QStringList parts = workspace_.statusBar.time.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return;
    form().setText(kHour, parts[0]);
    form().setText(kMinute, parts[1]);
}

void StatusBarWindow::closeEvent(QCloseEvent* event)
{
    // A bad time in the boxes is replaced by the kept one before statusBarWindowClosing copies the
    // controls into the options.
    if (timeFault())
        showKeptTime();
    screen::statusBarWindowClosing(form(), workspace_.statusBar);
    // The close is refused and the window only hidden, so the same object and its bindings are
    // reused on the next opening.
    event->ignore();
    hide();
}

} // namespace kelvora::app
