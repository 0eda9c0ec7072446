// The start-up worker: runs the network start-up (update check, page-archive download), then
// loads the page archive with its emoji pictures into the workspace and writes the carried
// home-page bundle. The carried fonts are loaded afterwards on the GUI thread (loadFonts): Qt
// keeps the FreeType data of a font in the thread that loaded it and frees it when that
// thread ends, so fonts loaded by the worker would draw nothing (loading them takes ≈ 15 ms). It talks to the
// user only through the start-up window: statuses are posted to it, message boxes are shown on its thread
// while the worker waits.
#pragma once

#include "app/startup_window.h"
#include "core/prompter.h"
#include "net/network_settings.h"
#include "net/notifier.h"
#include "screen/workspace.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

namespace kelvora::app {

// Notifier of the worker: hands statuses and message boxes to the GUI thread.
class WindowNotifier final : public net::Notifier {
public:
    WindowNotifier(StartupWindow* window, core::Prompter& prompter) : window_(window), prompter_(prompter) {}
    void setStatus(const QString& text) override;
    void showNotice(const net::Notice& notice) override;

private:
    QPointer<StartupWindow> window_;
    core::Prompter& prompter_;
};

struct StartupOutcome {
    bool proceed = false; // false: a message was shown; the program ends with code 0
    QString homeFolder;   // where the home page was written; empty when it could not be
};

struct StartupJob {
    net::NetworkSettings network;
    screen::Workspace* workspace = nullptr; // filled by the worker; untouched by the GUI meanwhile
};

// Fills the workspace's fonts from the carried font files; on failure shows the resource
// error and returns false (the program then ends). Call on the GUI thread.
bool loadFonts(screen::Workspace& workspace, const QString& fontsDirectory, core::Prompter& prompter);

// Runs the job on the calling thread (the worker).
StartupOutcome runStartupJob(const StartupJob& job, net::Notifier& notifier, const net::LinkOpener& openLink);

// The page archive's bytes in archive form, for Workspace::loadPageArchive (the network step
// hands over a parsed archive).
QByteArray archiveBytes(const resources::ResourceArchive& archive);

} // namespace kelvora::app
