// Where the program's installed data lives.
#include "resources/data_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kelvora::resources {

namespace {

// /proc/self/exe is the Linux link to the running executable, and symLinkTarget resolves it.
QString executableFolder()
{
    // applicationDirPath needs an application object; /proc/self/exe works without one.
    const QString executable = QCoreApplication::instance()
                                   ? QCoreApplication::applicationFilePath()
                                   : QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QFileInfo(executable).absolutePath();
}

} // namespace

QString dataDirectory()
{
    // A variable that is set but empty falls through to the default.
    const QString fromEnvironment = qEnvironmentVariable("KELVORA_DATA_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    // An executable at /usr/bin/kelvora gives /usr/share/kelvora; cleanPath folds the "..".
    return QDir::cleanPath(executableFolder() + QStringLiteral("/../share/kelvora"));
}

bool runsFromBuildTree()
{
    // An executable at X/bin/kelvora makes this test for X/CMakeCache.txt.
    return QFileInfo::exists(QDir::cleanPath(executableFolder() + QStringLiteral("/../CMakeCache.txt")));
}

QString settingsFilePath()
{
    const QString name = QStringLiteral("config.ini");
    // This is relative to the current folder, not to the executable's folder.
    if (runsFromBuildTree())
        return QDir::current().filePath(name);
    // Installed runs use the generic config folder plus "kelvora/config.ini".
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("kelvora/") + name);
}

} // namespace kelvora::resources
