// Entry point of every unit-test executable: a headless Qt GUI application (fonts and
// painting need one) around GoogleTest.
#include "core/headless.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    kelvora::core::prepareHeadlessEnvironment(false);
    if (qEnvironmentVariableIsEmpty("KELVORA_DATA_DIR"))
        qputenv("KELVORA_DATA_DIR", KELVORA_BUILD_SHARE_DIR);
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
