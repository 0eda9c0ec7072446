// Batch throughput figures.
#include "cli/batch_bench.h"

#include "cli/batch_render.h"
#include "core/atomic_file.h"
#include "screen/scene_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>

namespace kelvora::cli {

namespace {

// Screens per second of one batch run (loading included), rounded to 0.1; nothing, with the
// first failure in `error`, when a scene failed.
std::optional<double> screensPerSecond(BatchJob job, QString& error)
{
    // The timer starts before the shared resources load, so each rate includes that loading.
    QElapsedTimer timer;
    timer.start();
    if (!loadSharedResources(job, error))
        return std::nullopt;
    // Only the first failing scene's message is kept; later failures are counted nowhere.
    renderBatch(job, [&error](const SceneOutcome& outcome) {
        if (error.isEmpty())
            error = outcome.error;
    });
    if (!error.isEmpty())
        return std::nullopt;
    // For example, 30 scenes in 2.5 s give 12, and round(120)/10 keeps 12.0. Larger copy counts
    // spread the fixed loading cost thinner.
    const double rate = job.scenes.size() / (timer.nsecsElapsed() / 1e9);
    return std::round(rate * 10) / 10;
}

} // namespace

int benchBatch(const screen::Workspace& workspace, int copies, CommandIo io)
{
    const auto fail = [&io](const QString& message) {
        io.err << "kelvora-cli bench: " << message << "\n";
        return kExitFailure;
    };
    // The temporary folder, with the scene file and every picture, is removed when the function
    // returns.
    QTemporaryDir folder;
    if (!folder.isValid())
        return fail(QStringLiteral("cannot make a temporary folder: %1").arg(folder.errorString()));
    const QString scene = folder.filePath(QStringLiteral("sample.json"));
    QString error;
    // The workspace's scene is written once, and every copy reads that same file.
    if (!core::writeFileAtomically(scene, screen::sceneToJson(screen::captureScene(workspace)), &error))
        return fail(error);

    BatchJob job;
    // Every copy with the same seed, as the single-page figures use.
    job.request.scene = scene;
    job.request.seed = 1;
    // Pictures are numbered 0.png, 1.png, … so that no copy overwrites another's output path.
    for (int i = 0; i < copies; ++i)
        job.scenes.push_back({scene, folder.filePath(QStringLiteral("%1.png").arg(i))});

    const int cores = QThread::idealThreadCount();
    job.workers = 1;
    const std::optional<double> one = screensPerSecond(job, error);
    job.workers = cores;
    // The all-worker run happens only after the one-worker run succeeds. If either run fails,
    // `all` is empty and `error` holds that run's first failure.
    const std::optional<double> all = one ? screensPerSecond(job, error) : std::nullopt;
    if (!all)
        return fail(error);

    // "workers" reports the core count. renderBatch starts at most one thread per scene, though,
    // so with fewer copies than cores fewer threads ran.
    const QJsonObject result{
        {QStringLiteral("screens"), copies},
        {QStringLiteral("workers"), cores},
        {QStringLiteral("one_worker_per_s"), *one},
        {QStringLiteral("all_workers_per_s"), *all},
    };
    io.out << QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact)) << "\n";
    return kExitOk;
}

} // namespace kelvora::cli
