// Download of the page archive at start-up: up to three attempts through a temporary file.
#include "net/page_archive_download.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

namespace kelvora::net {

namespace {

Q_LOGGING_CATEGORY(lcDownload, "kelvora.net.download")

// Reads the local copy; empty when it is missing, unreadable or larger than the limit.
QByteArray readLocalCopy(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes)
        return {};
    return file.readAll();
}

} // namespace

QString archiveTemporaryFileName()
{
    return QStringLiteral("kelvordb.dat");
}

QString archiveAttemptStatus(int attempt)
{
    switch (attempt) {
    case 1:
        return QStringLiteral("从服务器获取rdb");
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
    const QString localPath = QDir(folder).filePath(archiveTemporaryFileName());

    for (int attempt = 1; attempt <= kArchiveDownloadAttempts; ++attempt) {
        if (status)
            status(archiveAttemptStatus(attempt));
        QFile::remove(localPath);
        const auto failure = fetchToFile(address, localPath, options.fetch);
        QByteArray bytes;
        if (!failure)
            bytes = readLocalCopy(localPath, options.fetch.maxBytes);
        QFile::remove(localPath);
        if (!bytes.isEmpty())
            return bytes;
        qCInfo(lcDownload) << "page archive attempt" << attempt << "gave nothing from"
                           << address.toDisplayString();
    }
    qCWarning(lcDownload) << "page archive: all" << kArchiveDownloadAttempts << "attempts failed";
    return std::nullopt;
}

} // namespace kelvora::net
