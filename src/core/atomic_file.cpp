// Atomic file writes through QSaveFile.
#include "core/atomic_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace kelvora::core {

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("%1: cannot make the folder %2").arg(path, folder);
        return false;
    }
    QSaveFile file(path);
    // Unbuffered: Qt 6.4's commit() overlooks a failed final flush of buffered bytes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() ||
        !file.commit()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace kelvora::core
