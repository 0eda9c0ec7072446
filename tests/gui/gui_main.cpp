// Entry point of the GUI tests: a QApplication on the offscreen platform (always), with the web engine
// allowed to run as root, around GoogleTest.
#include "core/headless.h"

#include <QApplication>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// Qt WebEngine's own (uninstrumented) Chromium code frees some objects with a sized delete of
// another size, which AddressSanitizer reports as a type mismatch when a web page closes.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
#endif

int main(int argc, char** argv)
{
    kelvora::core::prepareHeadlessEnvironment(true);
    if (qEnvironmentVariableIsEmpty("KELVORA_DATA_DIR"))
        qputenv("KELVORA_DATA_DIR", KELVORA_BUILD_SHARE_DIR);
    // The web engine refuses to start as root with its sandbox on; tests run as root in CI.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelvora-gui-tests"));
    return RUN_ALL_TESTS();
}
