// The status-bar settings window.
#include "app/status_bar_window.h"

#include "screen/status_bar_editor.h"
#include "ui_status_bar_window.h"

#include <QCloseEvent>

namespace kelvora::app {

using namespace screen::window5;

StatusBarWindow::StatusBarWindow(screen::Workspace& workspace, QWidget* owner)
    : EditorWindow(owner), workspace_(workspace), ui_(std::make_unique<Ui::StatusBarWindow>()),
      binder_(workspace.statusBarWindow)
{
    ui_->setupUi(this);
    // The window's controls exist from its creation; a page switch fills them again.
    if (screen::declareStatusBarWindow(form()))
        screen::statusBarWindowCreated(form(), workspace_.statusBar, workspace_.clock());
    binder_.bind(this);
    connect(&binder_, &FormBinder::edited, this, &StatusBarWindow::edited);
    binder_.onClicked(QStringLiteral("按钮_任务栏全部随机"), this, [this] {
        screen::randomizeStatusBar(form(), workspace_.statusBar, workspace_.random, workspace_.clock());
        Q_EMIT barsChanged();
    });
}

StatusBarWindow::~StatusBarWindow() = default;

void StatusBarWindow::edited(const QString& name)
{
    core::Form& controls = form();
    core::StatusBarSettings& settings = workspace_.statusBar;
    if (name == kStyle)
        screen::statusBarStyleChanged(controls, settings);
    else if (name == kCustomTime)
        screen::statusBarCustomTimeToggled(controls, settings, workspace_.clock());
    else if (name == kHour || name == kMinute)
        screen::statusBarTimeEdited(controls, settings);
    else if (name == kBattery)
        screen::statusBarSliderMoved(controls, settings);
    else
        screen::statusBarControlChanged(controls, settings, name);
    Q_EMIT barsChanged();
}

void StatusBarWindow::closeEvent(QCloseEvent* event)
{
    screen::statusBarWindowClosing(form(), workspace_.statusBar);
    event->ignore();
    hide();
}

} // namespace kelvora::app
