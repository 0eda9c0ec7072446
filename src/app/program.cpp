// Start-up, shell and end of the program.
#include "app/program.h"

#include "app/editor_windows.h"
#include "app/home_page.h"
#include "app/main_form.h"
#include "app/nav_bar.h"
#include "app/shell_window.h"
#include "app/startup_window.h"
#include "app/status_bar_window.h"
#include "app/window_shadow.h"
#include "net/startup_network.h"
#include "pages/page_list.h"
#include "resources/data_paths.h"
#include "screen/page_switch.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWindow>

namespace kelvora::app {

namespace {

// The pauses around the network work let the start-up window be seen; they are kept short
// so that the shell is up within two seconds of the start.
constexpr int kWorkerStartPauseMs = 150;
constexpr int kFinishedPauseMs = 150;
// The longest the shell waits for its home page once the windows are made: the page usually
// loads within a few hundred milliseconds, but a hidden web view is sometimes held back until
// it is shown, and start to shell stays under two seconds.
constexpr int kHomePageWaitMs = 1000;

void centreOnScreen(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
}

// Lets the window system map `window` (for a moment at most) and paints it at once, so that
// it shows its picture while the slow work that follows holds the GUI thread.
void paintOnceShown(QWidget& window)
{
    constexpr int kLongestWaitMs = 500;
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) &&
           waited.elapsed() < kLongestWaitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(2);
    }
    window.repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString settingsNotReadText(const QString& reason)
{
    return QStringLiteral("设置文件未读取，本次设置不会保存：\r\n") + reason;
}

QString settingsNotSavedText(const QString& reason)
{
    return QStringLiteral("设置未能保存：\r\n") + reason;
}

bool timingRequested()
{
    return !qEnvironmentVariableIsEmpty("KELVORA_TIMING");
}

} // namespace

Program::Program(QElapsedTimer sinceLaunch, QString sceneFile)
    : sinceStart_(sinceLaunch), sceneFile_(std::move(sceneFile))
{
}

Program::~Program()
{
    if (worker_)
        worker_->wait();
}

void Program::start()
{
    if (!pictures_.load(uiArchivePath()) || pictures_.count() == 0) {
        prompter_.error(net::resourceErrorText());
        end(false);
        return;
    }

    // The start-up window is on the screen before anything slow runs: the user sees at once
    // that the program started.
    startup_ = std::make_unique<StartupWindow>(pictures_.picture(ui_names::kBackground));
    centreOnScreen(startup_.get());
    startupShadow_ = std::make_unique<WindowShadow>(startup_.get());
    startup_->show();
    startup_->setStatus(QStringLiteral("初始化.."));
    prompter_.setOwner(startup_.get());
    paintOnceShown(*startup_);
    if (timingRequested())
        qInfo("kelvora: start-up window shown %lld ms after start",
              static_cast<long long>(sinceStart_.elapsed()));

    // The web engine's first use takes a few hundred milliseconds on the GUI thread: done now,
    // before the worker starts, it cannot stall the window's animation later.
    QWebEngineProfile::defaultProfile();

    workspace_ =
        std::make_unique<screen::Workspace>(pages::pageCatalogue(), std::make_unique<core::SystemClock>(),
                                            QRandomGenerator::global()->generate64());
    const auto settingsLoad = workspace_->settings.load(resources::settingsFilePath());
    if (settingsLoad.status == core::SettingsStore::LoadStatus::Refused)
        prompter_.warn(settingsNotReadText(settingsLoad.error));

    StartupJob job;
    job.network = net::networkSettingsFrom(workspace_->settings);
    job.network.startDelayMs = kWorkerStartPauseMs;
    job.workspace = workspace_.get();
    notifier_ = std::make_unique<WindowNotifier>(startup_.get(), prompter_);
    // The browser is opened from the GUI thread; the worker waits for the answer.
    const net::LinkOpener openLink = [this](const QUrl& link) {
        bool opened = false;
        QMetaObject::invokeMethod(
            this, [&] { opened = QDesktopServices::openUrl(link); }, Qt::BlockingQueuedConnection);
        return opened;
    };
    auto outcome = std::make_shared<StartupOutcome>();
    worker_.reset(QThread::create([job, outcome, openLink, notifier = notifier_.get()] {
        *outcome = runStartupJob(job, *notifier, openLink);
    }));
    connect(worker_.get(), &QThread::finished, this, [this, outcome] { workerFinished(*outcome); });
    worker_->start();
}

void Program::workerFinished(const StartupOutcome& outcome)
{
    const QString fonts = QDir(resources::dataDirectory()).filePath(QStringLiteral("fonts"));
    if (!outcome.proceed || !loadFonts(*workspace_, fonts, prompter_)) {
        end(false);
        return;
    }
    if (timingRequested())
        qInfo("kelvora: start-up worker done %lld ms after start",
              static_cast<long long>(sinceStart_.elapsed()));
    startup_->setStatus(QStringLiteral("载入窗口"));
    openShell(outcome.homeFolder);
    if (timingRequested())
        qInfo("kelvora: windows loaded %lld ms after start", static_cast<long long>(sinceStart_.elapsed()));
    startup_->setStatus(QStringLiteral("完成.."));
    HomePage& home = shell_->homePage();
    connect(&home, &HomePage::ready, this, [this] {
        if (timingRequested())
            qInfo("kelvora: home page loaded %lld ms after start",
                  static_cast<long long>(sinceStart_.elapsed()));
        showShellWhenReady();
    });
    QTimer::singleShot(kFinishedPauseMs, this, [this] {
        pauseOver_ = true;
        showShellWhenReady();
    });
    QTimer::singleShot(kHomePageWaitMs, this, [this] {
        homeWaitOver_ = true;
        showShellWhenReady();
    });
    home.preload();
}

void Program::showShellWhenReady()
{
    if (shellShowing_ || !pauseOver_ || !(shell_->homePage().isReady() || homeWaitOver_))
        return;
    shellShowing_ = true;
    startupShadow_.reset();
    startup_.reset();
    prompter_.setOwner(shell_.get());
    choosers_.setOwner(shell_.get());
    centreOnScreen(shell_.get());
    shellShadow_ = std::make_unique<WindowShadow>(shell_.get());
    shell_->click(kNavHome);
    shell_->show();
    if (timingRequested())
        qInfo("kelvora: shell shown %lld ms after start", static_cast<long long>(sinceStart_.elapsed()));
    // A scene file to open, or the page the program was left on, once the shell is on the
    // screen: what it asks shows above it.
    QTimer::singleShot(0, shell_.get(), [this] { shell_->resume(sceneFile_); });
}

void Program::openShell(const QString& homeFolder)
{
    const Session session{*workspace_, prompter_, choosers_};
    shell_ = std::make_unique<ShellWindow>(session, pictures_, homeFolder);
    connect(shell_.get(), &ShellWindow::exitConfirmed, this, [this] { end(true); });
}

void Program::end(bool save)
{
    if (save && workspace_) {
        if (shell_)
            shell_->mainForm().windows().statusBar().hide();
        // The page being left is saved as at a page switch, then the whole store.
        screen::savePage(*workspace_);
        QString error;
        if (!workspace_->settings.save({}, false, &error))
            prompter_.warn(settingsNotSavedText(error));
    }
    QCoreApplication::exit(0);
}

} // namespace kelvora::app
