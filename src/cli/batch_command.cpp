// render --scene A.json B.json DIR … --out-dir DIR [--jobs N]: many scenes in one process.
#include "cli/batch_render.h"
#include "cli/commands.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <cstdio>
#include <unistd.h>

namespace kelvora::cli {

namespace {

// Upper bound for --jobs.
constexpr int kMaxJobs = 64;

// "done/total, failed, rate" on one line of a terminal, redrawn in place.
class ProgressLine {
public:
    // With `shown` false, show() writes nothing, so clear() and finish() write nothing either. The
    // timer starts here, after the shared resources are loaded, so the rate leaves loading out.
    ProgressLine(QTextStream& err, std::size_t total, bool shown) : err_(err), total_(total), shown_(shown)
    {
        timer_.start();
    }
    void show(std::size_t done, std::size_t failed)
    {
        if (!shown_)
            return;
        // For example, 40 scenes done after 8 s show "40/100 done, 0 failed, 5.0 screens/s".
        // Before any time has passed the rate shows 0.0.
        const double seconds = timer_.elapsed() / 1000.0;
        // The ANSI sequence "\r\x1b[K" returns to the line's start and erases it, so each call
        // overwrites the last line.
        err_ << "\r\x1b[K" << done << "/" << total_ << " done, " << failed << " failed, "
             << QString::number(seconds > 0 ? done / seconds : 0.0, 'f', 1) << " screens/s";
        err_.flush();
        drawn_ = true;
    }
    // Clears the line, so a message can take its place.
    void clear()
    {
        if (drawn_)
            err_ << "\r\x1b[K";
        drawn_ = false;
    }
    void finish()
    {
        // Ends the drawn line, so the summary or the shell prompt starts on a fresh line.
        if (drawn_)
            err_ << "\n";
        drawn_ = false;
    }

private:
    QTextStream& err_;
    std::size_t total_;
    bool shown_;
    bool drawn_ = false;
    QElapsedTimer timer_;
};

// The values of "--scene" (every argument up to the next option) and the other options.
struct BatchArguments {
    QStringList scenes;
    QStringList rest;
};

// Each "--scene" takes the following arguments up to one that starts with '-'. Repeated "--scene"
// options add to one list, and a scene path beginning with '-' ends the list. For example,
// ["--scene","a.json","b","--jobs","4"] gives scenes [a.json, b] and rest [--jobs, 4].
BatchArguments splitSceneValues(const QStringList& args)
{
    BatchArguments split;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args.at(i) != QLatin1String("--scene")) {
            split.rest.append(args.at(i));
            continue;
        }
        while (i + 1 < args.size() && !args.at(i + 1).startsWith(QLatin1Char('-')))
            split.scenes.append(args.at(++i));
    }
    return split;
}

} // namespace

// Any "--out-dir", two or more scenes, or one scene that is a folder makes this a batch. A single
// scene file without --out-dir is left to the one-picture path.
bool isBatchRender(const QStringList& args)
{
    const BatchArguments split = splitSceneValues(args);
    return args.contains(QStringLiteral("--out-dir")) || split.scenes.size() > 1 ||
           (split.scenes.size() == 1 && QFileInfo(split.scenes.first()).isDir());
}

int runBatchRender(const QStringList& args, CommandIo io)
{
    const auto usage = [&io](const QString& message) {
        io.err << "kelvora-cli render: " << message << "\n";
        return kExitUsage;
    };
    const BatchArguments split = splitSceneValues(args);
    // "-o" is looked for only among the non-scene arguments, where the option parser would
    // otherwise meet it.
    if (split.rest.contains(QStringLiteral("-o")))
        return usage(QStringLiteral("-o writes one picture: give --out-dir DIR for several scenes"));
    Options options;
    QString error;
    if (!parseOptions(split.rest,
                      {QStringLiteral("--out-dir"), QStringLiteral("--jobs"), QStringLiteral("--device"),
                       QStringLiteral("--seed"), QStringLiteral("--now"), QStringLiteral("--scroll")},
                      options, error))
        return usage(error);
    if (split.scenes.isEmpty())
        return usage(QStringLiteral("give --scene FILE|DIR ... with --out-dir"));
    if (!options.has(QStringLiteral("--out-dir")))
        return usage(QStringLiteral("missing --out-dir DIR for several scenes"));
    // Without --jobs there is one worker per ideal thread.
    int jobs = QThread::idealThreadCount();
    if (options.has(QStringLiteral("--jobs"))) {
        bool ok = false;
        jobs = options.value(QStringLiteral("--jobs")).toInt(&ok);
        if (!ok || jobs < 1 || jobs > kMaxJobs)
            return usage(QStringLiteral("--jobs must be 1..%1").arg(kMaxJobs));
    }
    // The options every scene shares, checked as for one scene.
    options.values.insert(QStringLiteral("--scene"), split.scenes.first());
    const std::optional<PageRequest> request = readPageRequest(options, error);
    if (!request)
        return usage(error);
    const QString outputFolder = options.value(QStringLiteral("--out-dir"));
    // Scenes are collected before the output folder is made, so a bad path or a picture-name clash
    // creates nothing.
    std::optional<std::vector<BatchScene>> scenes = collectBatchScenes(split.scenes, outputFolder, error);
    if (!scenes)
        return usage(error);

    // The archive pointer and the fonts folder start empty; loadSharedResources fills both.
    BatchJob job{std::move(*scenes), *request, nullptr, {}, jobs};
    if (!QDir().mkpath(outputFolder)) {
        io.err << "kelvora-cli render: cannot create " << outputFolder << "\n";
        return kExitFailure;
    }
    if (!loadSharedResources(job, error)) {
        io.err << "kelvora-cli render: " << error << "\n";
        return kExitFailure;
    }

    std::size_t done = 0;
    std::size_t failed = 0;
    // The progress line is drawn only when standard error is a terminal, so a redirected log holds
    // only error lines and the summary.
    ProgressLine progress(io.err, job.scenes.size(), isatty(fileno(stderr)));
    // Both callbacks run on this thread, so `done`, `failed` and the progress line need no
    // locking.
    renderBatch(
        job,
        [&](const SceneOutcome& outcome) {
            ++done;
            if (outcome.error.isEmpty())
                return;
            ++failed;
            // Clears the progress line first, so the error gets a line of its own; the next tick
            // redraws the progress below it.
            progress.clear();
            io.err << "kelvora-cli render: " << outcome.error << "\n";
            io.err.flush();
        },
        [&] { progress.show(done, failed); });
    progress.finish();
    // Every scene has been tried by now; one failure is enough to make the whole run fail.
    if (failed) {
        io.err << "kelvora-cli render: " << failed << " of " << job.scenes.size() << " scenes failed\n";
        return kExitFailure;
    }
    return kExitOk;
}

} // namespace kelvora::cli
