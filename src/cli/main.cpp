// kelvora-cli: draws Kelvora's screens and works on its archives without a window.
#include "cli/commands.h"
#include "core/headless.h"

#include <QGuiApplication>
#include <cstdio>
#include <functional>

namespace {

struct Command {
    const char* name;
    const char* synopsis;
    std::function<int(const QStringList&, kelvora::cli::CommandIo)> run;
};

const Command kCommands[] = {
    {"archive", "archive list FILE | cat FILE NAME | pack DIR FILE | unpack FILE DIR",
     kelvora::cli::runArchive},
    {"sheet", "sheet -o OUT.png", kelvora::cli::runSheet},
    {"cipher", "cipher encode|decode TEXT [--key KEY]", kelvora::cli::runCipher},
    {"render",
     "render --page N [--device 0|1|2] [--seed S] [--now YYYY-MM-DDTHH:MM:SS] [--scroll P] [--config FILE] "
     "-o OUT.png"
     " | render --scene FILE -o OUT.png"
     " | render --scene FILE|DIR ... --out-dir DIR [--jobs N] [--seed S] [--now T] [--device D] [--scroll P]",
     kelvora::cli::runRender},
    {"scene", "scene --page N [--device D] [--seed S] [--now T] [-o FILE]", kelvora::cli::runScene},
    {"export",
     "export --page N|--scene FILE --dir DIR [--device D] [--seed S] [--now T] [--scroll P] [--config FILE]",
     kelvora::cli::runExport},
    {"bench", "bench [--page N | --scene FILE] [--runs R | --batch N]", kelvora::cli::runBench},
};

void printUsage(QTextStream& err)
{
    err << "usage: kelvora-cli COMMAND ...\n";
    for (const Command& command : kCommands)
        err << "  " << command.synopsis << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    // Composition is headless: never ask for a display.
    kelvora::core::prepareHeadlessEnvironment(true);
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--help")) {
        printUsage(err);
        return args.isEmpty() ? kelvora::cli::kExitUsage : kelvora::cli::kExitOk;
    }
    const QString name = args.takeFirst();
    for (const Command& command : kCommands) {
        if (name == QLatin1String(command.name))
            return command.run(args, {out, err});
    }
    err << "kelvora-cli: unknown command '" << name << "'\n";
    printUsage(err);
    return kelvora::cli::kExitUsage;
}
