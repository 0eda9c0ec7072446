// Where the program's installed data lives.
#include "resources/data_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kelvora::resources {

QString dataDirectory()
{
    const QString fromEnvironment = qEnvironmentVariable("KELVORA_DATA_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    // applicationDirPath needs an application object; /proc/self/exe works without one.
    const QString executable = QCoreApplication::instance()
                                   ? QCoreApplication::applicationFilePath()
                                   : QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QDir::cleanPath(QFileInfo(executable).absolutePath() + QStringLiteral("/../share/kelvora"));
}

} // namespace kelvora::resources
