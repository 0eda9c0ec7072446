// The start-up worker's job.
#include "app/startup_worker.h"

#include "app/home_bundle.h"
#include "app/startup_window.h"
#include "net/startup_network.h"

#include <QMetaObject>
#include <QThread>

namespace kelvora::app {

namespace {

core::PromptIcon promptIcon(net::NoticeIcon icon)
{
    // Any icon other than Error is shown as a warning.
    return icon == net::NoticeIcon::Error ? core::PromptIcon::Error : core::PromptIcon::Warning;
}

} // namespace

void WindowNotifier::setStatus(const QString& text)
{
    // With no window, or once it is destroyed, statuses are dropped.
    if (!window_)
        return;
    QMetaObject::invokeMethod(
        window_.data(),
        [window = window_, text] {
            if (window)
                window->setStatus(text);
        },
        Qt::QueuedConnection);
}

void WindowNotifier::showNotice(const net::Notice& notice)
{
    const auto show = [this, notice] {
        prompter_.show(notice.text, promptIcon(notice.icon), notice.caption);
    };
    // Without a window, or when already on its thread, the box is shown directly. A blocking
    // queued call into the current thread would deadlock.
    if (!window_ || window_->thread() == QThread::currentThread()) {
        show();
        return;
    }
    // The worker waits until the user has closed the box, as the network step expects.
    QMetaObject::invokeMethod(window_.data(), show, Qt::BlockingQueuedConnection);
}

QByteArray archiveBytes(const resources::ResourceArchive& archive)
{
    // Writes every parsed entry back under its name, giving the byte form that loadPageArchive
    // reads.
    resources::ArchiveWriter writer;
    for (const resources::ResourceArchive::Entry& entry : archive.entries())
        writer.add(resources::ResourceArchive::nameOf(entry), entry.data.toByteArray());
    return writer.toBytes();
}

bool loadFonts(screen::Workspace& workspace, const QString& fontsDirectory, core::Prompter& prompter)
{
    QString error;
    // On failure the detail goes only to the log; the user sees the generic resource error text.
    if (workspace.fonts().loadCarriedFonts(fontsDirectory, &error))
        return true;
    qWarning("kelvora: %s", qPrintable(error));
    prompter.error(net::resourceErrorText());
    return false;
}

StartupOutcome runStartupJob(const StartupJob& job, net::Notifier& notifier, const net::LinkOpener& openLink)
{
    StartupOutcome outcome;
    net::StartupNetworkResult network = net::startupNetwork(job.network, notifier, openLink);
    // On Exit the outcome keeps proceed false and an empty homeFolder.
    if (network.decision == net::StartupDecision::Exit)
        return outcome;

    notifier.setStatus(QStringLiteral("初始化数据"));
    // The page archive is loaded into the workspace before the home bundle is written.
    job.workspace->loadPageArchive(archiveBytes(network.pageArchive));

    notifier.setStatus(QStringLiteral("初始化wke"));
    outcome.homeFolder = installHomeBundle();
    // proceed is set even when installHomeBundle returned an empty folder.
    outcome.proceed = true;
    return outcome;
}

} // namespace kelvora::app
