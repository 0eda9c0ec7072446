// scene: a page's set-up state (as choosing the page leaves it) written as a scene file.
#include "cli/commands.h"
#include "cli/page_options.h"
#include "core/atomic_file.h"
#include "screen/scene_file.h"

namespace kelvora::cli {

int runScene(const QStringList& args, CommandIo io)
{
    const auto usage = [&io](const QString& message) {
        io.err << "kelvora-cli scene: " << message << "\n";
        return kExitUsage;
    };
    Options options;
    QString error;
    if (!parseOptions(args,
                      {QStringLiteral("--page"), QStringLiteral("--device"), QStringLiteral("--seed"),
                       QStringLiteral("--now"), QStringLiteral("-o")},
                      options, error))
        return usage(error);
    // This check gives a clearer message than readPageRequest would, since --scene is not allowed
    // here and --page is the only source.
    if (!options.has(QStringLiteral("--page")))
        return usage(QStringLiteral("missing --page N"));
    const std::optional<PageRequest> request = readPageRequest(options, error);
    if (!request)
        return usage(error);

    TerminalPrompter prompter(io.err, QStringLiteral("scene"));
    const std::unique_ptr<screen::Workspace> workspace = preparePage(*request, prompter, error);
    if (!workspace) {
        io.err << "kelvora-cli scene: " << error << "\n";
        return kExitFailure;
    }
    // The captured state is whatever preparePage left: the page as choosing it sets it up, with
    // any --device, --seed and --now applied.
    const QByteArray json = screen::sceneToJson(screen::captureScene(*workspace));
    // Without -o the JSON goes to stdout, with no newline added after it.
    if (!options.has(QStringLiteral("-o"))) {
        io.out << QString::fromUtf8(json);
        return kExitOk;
    }
    if (!core::writeOutputFile(options.value(QStringLiteral("-o")), json, core::OutputTarget::Named,
                               &error)) {
        io.err << "kelvora-cli scene: " << error << "\n";
        return kExitFailure;
    }
    return kExitOk;
}

} // namespace kelvora::cli
