// The network part of start-up: update check, page-archive download, loading the archive.
#include "net/startup_network.h"

#include "net/page_archive_download.h"
#include "net/update_check.h"

#include "resources/archive_file.h"

#include <QLoggingCategory>
#include <QThread>

namespace kelvora::net {

namespace {

Q_LOGGING_CATEGORY(lcStartup, "kelvora.net.startup")

} // namespace

QString contactAddress()
{
    return QStringLiteral("support@kelvora.example");
}

QString archiveDownloadErrorText()
{
    return QStringLiteral("获取rdb失败！请联系管理员") + QStringLiteral("\r\n\r\n联系邮箱：") +
           contactAddress();
}

QString resourceErrorText()
{
    return QStringLiteral("创建基础资源错误\r\n\r\n请把错误详细信息发送到") + contactAddress();
}

QString updateCheckStatus()
{
    return QStringLiteral("检查更新");
}

StartupNetworkResult startupNetwork(const NetworkSettings& settings, Notifier& notifier,
                                    const LinkOpener& openLink)
{
    StartupNetworkResult result;
    if (settings.startDelayMs > 0)
        QThread::msleep(static_cast<unsigned long>(settings.startDelayMs));

    // One deadline for all the network work: a silent or trickling server cannot hold the
    // start-up window for longer.
    NetworkSettings bounded = settings;
    bounded.fetch.deadline = QDeadlineTimer(settings.startupLimitMs);
    const QUrl updateAddress =
        resolveAddress(settings.updateAddress, settings.dataDirectory).value_or(QUrl());
    bounded.fetch.progress = [&](const FetchProgress& progress) {
        notifier.setStatus(updateCheckStatus() + QStringLiteral("：") + waitingText(updateAddress, progress));
    };
    notifier.setStatus(updateCheckStatus());
    if (checkForUpdate(bounded, notifier, openLink) == StartupDecision::Exit)
        return result;

    bounded.fetch.progress = nullptr; // the download reports its own attempts
    const ArchiveDownloadOptions options{settings.temporaryDirectory, bounded.fetch, settings.retryPauseMs};
    const QUrl address = resolveAddress(settings.archiveAddress, settings.dataDirectory).value_or(QUrl());
    const auto bytes =
        downloadPageArchive(address, options, [&](const QString& text) { notifier.setStatus(text); });
    if (!bytes) {
        notifier.showNotice({NoticeIcon::Error, noticeCaption(), archiveDownloadErrorText()});
        return result;
    }

    // Refused as `kelvora-cli archive` refuses it: a damaged archive would draw pages with
    // pieces missing as if they were fine.
    const auto outcome = result.pageArchive.loadFromMemory(*bytes);
    const QString refusal = resources::archiveRefusal(
        QStringLiteral("page.rdb (%1)").arg(address.toDisplayString()), outcome, result.pageArchive.count());
    if (!refusal.isEmpty()) {
        qCWarning(lcStartup).noquote() << refusal;
        notifier.showNotice(
            {NoticeIcon::Error, noticeCaption(), resourceErrorText() + QStringLiteral("\r\n\r\n") + refusal});
        return result;
    }
    result.decision = StartupDecision::Continue;
    return result;
}

} // namespace kelvora::net
