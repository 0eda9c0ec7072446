// kelvora: the desktop program.
#include "app/program.h"
#include "app/widget_map.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace {

// --help and --version answer on the terminal, before any window or display is needed. The
// help text is the source of the manual page too.
std::optional<int> answerInformationRequest(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            QFile help(QStringLiteral(":/help/kelvora.help"));
            if (!help.open(QIODevice::ReadOnly))
                return 1;
            std::fputs(help.readAll().constData(), stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("kelvora " KELVORA_VERSION "\n", stdout);
            return 0;
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    if (const std::optional<int> answered = answerInformationRequest(argc, argv))
        return *answered;
    // Qt WebEngine refuses to run as root unless its sandbox is off; the program runs as root
    // in containers and CI.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The web view shares OpenGL contexts with the widgets; this must precede the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // The web engine describes its graphics set-up at every start; users need none of it.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    QApplication::setApplicationName(QStringLiteral("kelvora"));
    // Ties the windows to the installed desktop entry (its icon and name in docks and task bars).
    QGuiApplication::setDesktopFileName(QStringLiteral(KELVORA_APP_ID));
    // Qt's own dialogs (file and colour choosers, the buttons of message boxes) speak the
    // program's language.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    // `kelvora FILE.json` opens the scene file once the shell shows.
    QString sceneFile;
    for (const QString& argument : QApplication::arguments().mid(1)) {
        if (!argument.startsWith(u'-')) {
            sceneFile = argument;
            break;
        }
    }
    kelvora::app::Program program(sinceLaunch, sceneFile);
    const kelvora::app::WidgetMap widgetMap; // writes only for the end-to-end tests
    QTimer::singleShot(0, &program, &kelvora::app::Program::start);
    return app.exec();
}
