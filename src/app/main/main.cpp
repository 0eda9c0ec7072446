// kelvora: the desktop program.
#include "app/program.h"
#include "app/widget_map.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTimer>
#include <QTranslator>
#include <unistd.h>

int main(int argc, char** argv)
{
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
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
