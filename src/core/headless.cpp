// Environment for drawing without a display.
#include "core/headless.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

namespace kelvora::core {

void prepareHeadlessEnvironment(bool force)
{
    // With `force`, a platform the environment already chose is replaced as well.
    if (force || qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // The user id in the folder name gives each user a separate folder.
        const QString runtime = QDir::tempPath() + QStringLiteral("/kelvora-runtime-%1").arg(getuid());
        QDir().mkpath(runtime);
        // Only the owner may read, write or enter the folder.
        QFile::setPermissions(runtime,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
}

} // namespace kelvora::core
