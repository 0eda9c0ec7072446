// The network part of start-up: update check, page-archive download, loading the archive.
#include "net/startup_network.h"

#include "net/page_archive_download.h"
#include "net/update_check.h"

#include <QThread>

namespace kelvora::net {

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

    notifier.setStatus(updateCheckStatus());
    if (checkForUpdate(settings, notifier, openLink) == StartupDecision::Exit)
        return result;

    const ArchiveDownloadOptions options{settings.temporaryDirectory, settings.fetch};
    const QUrl address = resolveAddress(settings.archiveAddress, settings.dataDirectory).value_or(QUrl());
    const auto bytes =
        downloadPageArchive(address, options, [&](const QString& text) { notifier.setStatus(text); });
    if (!bytes) {
        notifier.showNotice({NoticeIcon::Error, noticeCaption(), archiveDownloadErrorText()});
        return result;
    }

    result.pageArchive.loadFromMemory(*bytes);
    if (result.pageArchive.count() == 0) {
        notifier.showNotice({NoticeIcon::Error, noticeCaption(), resourceErrorText()});
        return result;
    }
    result.decision = StartupDecision::Continue;
    return result;
}

} // namespace kelvora::net
