// bench: medians of composing, exporting, clearing and encoding one page, or (--batch) the
// throughput of a batch render, as one JSON object.
#include "cli/batch_bench.h"
#include "cli/commands.h"
#include "cli/page_options.h"
#include "output/export_image.h"
#include "output/png_encoding.h"
#include "screen/compose.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace kelvora::cli {

namespace {

// Bounds for --runs and --batch; 15 runs is the default.
constexpr int kDefaultRuns = 15;
constexpr int kMaxRuns = 10000;
constexpr int kMaxBatch = 100000;

// The median time of `runs` calls, in milliseconds rounded to 0.01.
double medianMs(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    times.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        // Nanoseconds divided by 1e6 keep fractions of a millisecond before the final rounding.
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    const size_t mid = times.size() / 2;
    const double median = times.size() % 2 ? times[mid] : (times[mid - 1] + times[mid]) / 2;
    return std::round(median * 100) / 100;
}

} // namespace

int runBench(const QStringList& args, CommandIo io)
{
    const auto usage = [&io](const QString& message) {
        io.err << "kelvora-cli bench: " << message << "\n";
        return kExitUsage;
    };
    Options options;
    QString error;
    if (!parseOptions(args,
                      {QStringLiteral("--page"), QStringLiteral("--scene"), QStringLiteral("--device"),
                       QStringLiteral("--runs"), QStringLiteral("--batch")},
                      options, error))
        return usage(error);
    // --batch reports throughput instead of medians, so a run count has no meaning beside it.
    if (options.has(QStringLiteral("--runs")) && options.has(QStringLiteral("--batch")))
        return usage(QStringLiteral("give either --runs R or --batch N"));
    std::optional<int> batch;
    if (options.has(QStringLiteral("--batch"))) {
        bool ok = false;
        batch = options.value(QStringLiteral("--batch")).toInt(&ok);
        if (!ok || *batch < 1 || *batch > kMaxBatch)
            return usage(QStringLiteral("--batch must be 1..%1").arg(kMaxBatch));
    }
    // With neither --page nor --scene, page 1 is measured.
    if (!options.has(QStringLiteral("--page")) && !options.has(QStringLiteral("--scene")))
        options.values.insert(QStringLiteral("--page"), QStringLiteral("1"));
    // A fixed seed: every run of the bench measures the same page.
    options.values.insert(QStringLiteral("--seed"), QStringLiteral("1"));
    std::optional<PageRequest> request = readPageRequest(options, error);
    if (!request)
        return usage(error);
    int runs = kDefaultRuns;
    if (options.has(QStringLiteral("--runs"))) {
        bool ok = false;
        runs = options.value(QStringLiteral("--runs")).toInt(&ok);
        if (!ok || runs < 1 || runs > kMaxRuns)
            return usage(QStringLiteral("--runs must be 1..%1").arg(kMaxRuns));
    }

    TerminalPrompter prompter(io.err, QStringLiteral("bench"));
    const std::unique_ptr<screen::Workspace> workspace = preparePage(*request, prompter, error);
    if (!workspace) {
        io.err << "kelvora-cli bench: " << error << "\n";
        return kExitFailure;
    }
    // The batch bench renders copies of this prepared workspace's scene; the median measurements
    // below are skipped.
    if (batch)
        return benchBatch(*workspace, *batch, io);
    screen::Workspace& ws = *workspace;
    // One export first, so every measured run finds the pictures decoded.
    const QImage finished = output::renderExportImage(ws);
    if (finished.isNull()) {
        io.err << "kelvora-cli bench: the page could not be composed\n";
        return kExitFailure;
    }

    // Each phase is timed on the same workspace, one after another, with the same run count.
    const double compose = medianMs(runs, [&ws] { screen::compose(ws, screen::ComposeMode::All); });
    const double exportMs = medianMs(runs, [&ws] { output::renderExport(ws); });
    // Blank layers of the workspace's sizes let the white fill be timed apart from composing. A
    // layer makeLayers left null is skipped.
    screen::Layers blank = screen::makeLayers(ws.layerSizes, screen::deviceScale(ws.device));
    const double fill = medianMs(runs, [&blank] {
        for (QImage* layer : {&blank.bars, &blank.page, &blank.input}) {
            if (!layer->isNull())
                layer->fill(Qt::white);
        }
    });
    // Each run encodes the same finished picture from the warm-up export.
    const double encode = medianMs(runs, [&finished] { output::encodePng(finished); });

    // Only the four medians are printed, each in milliseconds to two decimals.
    const QJsonObject result{
        {QStringLiteral("compose_ms"), compose},
        {QStringLiteral("export_ms"), exportMs},
        {QStringLiteral("fill_ms"), fill},
        {QStringLiteral("encode_ms"), encode},
    };
    io.out << QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact)) << "\n";
    return kExitOk;
}

} // namespace kelvora::cli
