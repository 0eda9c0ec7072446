// Download of the page archive at start-up: up to three attempts through a temporary file.
#include "net/page_archive_download.h"

#include <QDir>
#include <QLoggingCategory>
#include <QTemporaryFile>
#include <QThread>

namespace kelvora::net {

namespace {

Q_LOGGING_CATEGORY(lcDownload, "kelvora.net.download")

// One attempt through a private temporary file; empty bytes when it failed.
QByteArray attemptDownload(const QUrl& address, const QString& folder, const FetchOptions& fetch)
{
    // Created exclusively with owner-only access under a fresh random name; removed when
    // `local` goes out of scope.
    QTemporaryFile local(QDir(folder).filePath(archiveTemporaryFileTemplate()));
    if (!local.open()) {
        qCWarning(lcDownload) << "cannot create a temporary file in" << folder << ":" << local.errorString();
        return {};
    }
    if (fetchToDevice(address, local, fetch).has_value() || !local.flush() || !local.seek(0))
        return {};
    // The fetch kept the answer within maxBytes; the read is bounded all the same.
    return local.read(fetch.maxBytes);
}

} // namespace

QString archiveTemporaryFileTemplate()
{
    return QStringLiteral("kelvordb-XXXXXX.dat");
}

QString archiveAttemptStatus(int attempt, bool local)
{
    switch (attempt) {
    case 1:
        return local ? QStringLiteral("正在读取本地资源") : QStringLiteral("从服务器获取rdb");
    case 2:
        return QStringLiteral("尝试第%d次获取").replace(QLatin1String("%d"), QStringLiteral("二"));
    case 3:
        return QStringLiteral("尝试第%d次获取").replace(QLatin1String("%d"), QStringLiteral("三"));
    default:
        return {};
    }
}

std::optional<QByteArray> downloadPageArchive(const QUrl& address, const ArchiveDownloadOptions& options,
                                              const StatusCallback& status)
{
    const QString folder =
        options.temporaryDirectory.isEmpty() ? QDir::tempPath() : options.temporaryDirectory;
    for (int attempt = 1; attempt <= kArchiveDownloadAttempts; ++attempt) {
        if (attempt > 1 && options.retryPauseMs > 0) {
            if (options.fetch.deadline.remainingTime() >= 0 &&
                options.fetch.deadline.remainingTime() <= options.retryPauseMs)
                break;
            QThread::msleep(static_cast<unsigned long>(options.retryPauseMs));
        }
        if (options.fetch.deadline.hasExpired())
            break;
        const QString attemptStatus = archiveAttemptStatus(attempt, address.isLocalFile());
        if (status)
            status(attemptStatus);
        FetchOptions fetch = options.fetch;
        if (status) {
            fetch.progress = [&](const FetchProgress& progress) {
                status(attemptStatus + QStringLiteral("：") + waitingText(address, progress));
            };
        }
        const QByteArray bytes = attemptDownload(address, folder, fetch);
        if (!bytes.isEmpty())
            return bytes;
        qCInfo(lcDownload) << "page archive attempt" << attempt << "gave nothing from"
                           << address.toDisplayString();
    }
    qCWarning(lcDownload) << "page archive: no attempt gave the archive";
    return std::nullopt;
}

} // namespace kelvora::net
