// export: writes the page or scene as the next free n.png of a directory, as the export
// button does with the stored output directory.
#include "cli/commands.h"
#include "cli/page_options.h"
#include "output/numbered_export.h"

namespace kelvora::cli {

int runExport(const QStringList& args, CommandIo io)
{
    const auto usage = [&io](const QString& message) {
        io.err << "kelvora-cli export: " << message << "\n";
        return kExitUsage;
    };
    Options options;
    QString error;
    if (!parseOptions(args,
                      {QStringLiteral("--page"), QStringLiteral("--scene"), QStringLiteral("--dir"),
                       QStringLiteral("--device"), QStringLiteral("--seed"), QStringLiteral("--now"),
                       QStringLiteral("--scroll"), QStringLiteral("--config")},
                      options, error))
        return usage(error);
    const std::optional<PageRequest> request = readPageRequest(options, error);
    if (!request)
        return usage(error);
    if (!options.has(QStringLiteral("--dir")))
        return usage(QStringLiteral("missing --dir DIR"));

    TerminalPrompter prompter(io.err, QStringLiteral("export"));
    const std::unique_ptr<screen::Workspace> workspace = preparePage(*request, prompter, error);
    if (!workspace) {
        io.err << "kelvora-cli export: " << error << "\n";
        return kExitFailure;
    }
    // The directory given stands in for the stored one; the store is never saved here.
    workspace->settings.write(output::kOutputSection, output::kOutputKey,
                              options.value(QStringLiteral("--dir")));
    const output::ExportResult result = output::exportToDirectory(*workspace, prompter);
    if (result.kind != output::ExportResult::Kind::Written)
        return kExitFailure;
    io.out << result.path << "\n";
    return kExitOk;
}

} // namespace kelvora::cli
