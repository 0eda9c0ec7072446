// Reading archive files and the rule for refusing an archive.
#include "resources/archive_file.h"

#include <QFile>
#include <QFileInfo>

namespace kelvora::resources {

std::optional<QByteArray> readArchiveFile(const QString& path, QString& error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        error = QStringLiteral("%1 does not exist").arg(path);
        return std::nullopt;
    }
    if (!info.isFile()) {
        error = QStringLiteral("%1 is not a regular file").arg(path);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QByteArray bytes = file.read(kMaxArchiveBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    if (bytes.size() > kMaxArchiveBytes) {
        error =
            QStringLiteral("%1 is larger than an archive may be (%2 bytes)").arg(path).arg(kMaxArchiveBytes);
        return std::nullopt;
    }
    return bytes;
}

QString archiveRefusal(const QString& name, ResourceArchive::LoadOutcome outcome, int count)
{
    switch (outcome) {
    case ResourceArchive::LoadOutcome::NotAnArchive:
        return QStringLiteral("%1 is not a resource archive").arg(name);
    case ResourceArchive::LoadOutcome::Damaged:
        return QStringLiteral("%1 is damaged: its index or data ends early after %2 readable entries")
            .arg(name)
            .arg(count);
    case ResourceArchive::LoadOutcome::Complete:
        break;
    }
    if (count == 0)
        return QStringLiteral("%1 holds no entry").arg(name);
    return {};
}

} // namespace kelvora::resources
