// The program's life: start-up (UI archive, config.ini, the start-up window while the
// worker runs the network start-up and loads pictures and fonts), the shell, and the end
// (the exit question's yes saves the page and the settings; the home page's exit ends at
// once). Every fatal start-up failure shows its message and ends with code 0.
#pragma once

#include "app/gui_choosers.h"
#include "app/gui_prompter.h"
#include "app/shell_pictures.h"
#include "app/startup_worker.h"
#include "screen/workspace.h"

#include <QElapsedTimer>
#include <QObject>
#include <memory>

class QThread;

namespace kelvora::app {

class ShellWindow;
class StartupWindow;
class WindowShadow;

class Program : public QObject {
    Q_OBJECT

public:
    // `sinceLaunch`: started when the process began, for the start-up timing. `sceneFile`: a
    // scene file to open once the shell shows (the command line's), or empty.
    explicit Program(QElapsedTimer sinceLaunch, QString sceneFile = {});
    ~Program() override;

    // Runs the start-up; call once the event loop runs (fatal endings call exit(0)).
    void start();
    ShellWindow* shell() const { return shell_.get(); }

private:
    void workerFinished(const StartupOutcome& outcome);
    void openShell(const QString& homeFolder);
    // Shows the shell once the start-up window was seen and the home page is drawn (or took
    // too long): the user never meets a blank page.
    void showShellWhenReady();
    void end(bool save);

    QElapsedTimer sinceStart_;
    QString sceneFile_;
    MessageBoxPrompter prompter_;
    DialogChoosers choosers_;
    UiPictures pictures_;
    std::unique_ptr<screen::Workspace> workspace_;
    std::unique_ptr<StartupWindow> startup_;
    std::unique_ptr<WindowShadow> startupShadow_;
    std::unique_ptr<WindowNotifier> notifier_;
    std::unique_ptr<QThread> worker_;
    std::unique_ptr<ShellWindow> shell_;
    std::unique_ptr<WindowShadow> shellShadow_;
    bool pauseOver_ = false;
    bool homeWaitOver_ = false;
    bool shellShowing_ = false;
};

} // namespace kelvora::app
