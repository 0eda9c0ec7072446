// render: composes a page (set up as choosing it does) or a scene and writes the export picture.
#include "cli/commands.h"
#include "cli/page_options.h"
#include "core/atomic_file.h"
#include "output/export_image.h"

namespace kelvora::cli {

int runRender(const QStringList& args, CommandIo io)
{
    // Batch arguments go to runBatchRender before any parsing here, since this parser rejects
    // options such as --out-dir.
    if (isBatchRender(args))
        return runBatchRender(args, io);
    const auto usage = [&io](const QString& message) {
        io.err << "kelvora-cli render: " << message << "\n";
        return kExitUsage;
    };
    Options options;
    QString error;
    if (!parseOptions(args,
                      {QStringLiteral("--page"), QStringLiteral("--scene"), QStringLiteral("--device"),
                       QStringLiteral("--seed"), QStringLiteral("--now"), QStringLiteral("--scroll"),
                       QStringLiteral("--config"), QStringLiteral("-o")},
                      options, error))
        return usage(error);
    const std::optional<PageRequest> request = readPageRequest(options, error);
    if (!request)
        return usage(error);
    // -o is checked after the page request, so a bad --page is reported before a missing -o.
    if (!options.has(QStringLiteral("-o")))
        return usage(QStringLiteral("missing -o OUT.png"));

    TerminalPrompter prompter(io.err, QStringLiteral("render"));
    const std::unique_ptr<screen::Workspace> workspace = preparePage(*request, prompter, error);
    // When preparePage fails, png stays empty and error keeps preparePage's reason. A workspace
    // whose render is empty gets its own message instead.
    const QByteArray png = workspace ? output::renderExport(*workspace) : QByteArray();
    if (workspace && png.isEmpty())
        error = QStringLiteral("the picture could not be composed or encoded");
    // One branch reports both composing and writing failures with exit 1; writeOutputFile is
    // called, and can fill error, only when png is non-empty.
    if (png.isEmpty() ||
        !core::writeOutputFile(options.value(QStringLiteral("-o")), png, core::OutputTarget::Named, &error)) {
        io.err << "kelvora-cli render: " << error << "\n";
        return kExitFailure;
    }
    return kExitOk;
}

} // namespace kelvora::cli
