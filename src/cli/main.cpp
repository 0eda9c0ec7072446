// kelvora-cli: draws Kelvora's screens and works on its archives without a window.
#include "cli/commands.h"
#include "cli/help_text.h"
#include "core/headless.h"

#include <QGuiApplication>
#include <cstdio>
#include <functional>

namespace {

// The commands by name; their forms and options are told by the help text (kelvora-cli.help).
struct Command {
    const char* name;
    std::function<int(const QStringList&, kelvora::cli::CommandIo)> run;
};

const Command kCommands[] = {
    {"archive", kelvora::cli::runArchive}, {"sheet", kelvora::cli::runSheet},
    {"cipher", kelvora::cli::runCipher},   {"render", kelvora::cli::runRender},
    {"scene", kelvora::cli::runScene},     {"export", kelvora::cli::runExport},
    {"bench", kelvora::cli::runBench},
};

bool asksForHelp(const QStringList& args)
{
    return args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"));
}

} // namespace

int main(int argc, char** argv)
{
    // Composition is headless: never ask for a display.
    kelvora::core::prepareHeadlessEnvironment(true);
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    // The program name is dropped, then the first word is taken out as the command name, so each
    // command sees only the arguments after it.
    QStringList args = app.arguments().mid(1);
    const QString help = kelvora::cli::helpText();
    if (args.isEmpty()) {
        err << kelvora::cli::usageText(help);
        return kelvora::cli::kExitUsage;
    }
    const QString name = args.takeFirst();
    // --help, -h and --version are recognised only as the first word; after a command name, --help
    // or -h anywhere asks for that command's help.
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        out << help;
        return kelvora::cli::kExitOk;
    }
    if (name == QLatin1String("--version")) {
        out << "kelvora-cli " KELVORA_VERSION "\n";
        return kelvora::cli::kExitOk;
    }
    for (const Command& command : kCommands) {
        if (name != QLatin1String(command.name))
            continue;
        // Help is checked before the command runs, so "render --page x --help" prints render's
        // help instead of a usage error about x.
        if (asksForHelp(args)) {
            out << kelvora::cli::commandHelp(help, name);
            return kelvora::cli::kExitOk;
        }
        return command.run(args, {out, err});
    }
    // A name that matches no entry falls through the loop and exits 2 with the full usage.
    err << "kelvora-cli: unknown command '" << name << "'\n" << kelvora::cli::usageText(help);
    return kelvora::cli::kExitUsage;
}
