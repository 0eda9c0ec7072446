// The worker threads of a batch render and the outcomes they hand back.
#include "cli/batch_render.h"

#include "core/atomic_file.h"
#include "core/prompter.h"
#include "output/export_image.h"
#include "resources/data_paths.h"
#include "resources/font_table.h"

#include <QDir>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace kelvora::cli {

namespace {

constexpr auto kTickInterval = std::chrono::milliseconds(200);

// Outcomes passed from the workers to the calling thread.
class Outbox {
public:
    void post(SceneOutcome outcome)
    {
        {
            std::lock_guard lock(mutex_);
            outcomes_.push_back(std::move(outcome));
        }
        ready_.notify_one();
    }
    // The outcomes posted so far, waiting up to `timeout` for the first one.
    std::deque<SceneOutcome> take(std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(mutex_);
        ready_.wait_for(lock, timeout, [this] { return !outcomes_.empty(); });
        return std::exchange(outcomes_, {});
    }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<SceneOutcome> outcomes_;
};

// One worker: its own fonts and workspaces, taking the next scene until none is left.
class Worker {
public:
    Worker(const BatchJob& job, resources::FontTable& fonts) : job_(job), fonts_(fonts) {}

    // The error of rendering scene `index`, empty when its picture was written.
    QString render(std::size_t index)
    {
        const BatchScene& scene = job_.scenes[index];
        PageRequest request = job_.request;
        request.scene = scene.scene;
        screen::WorkspaceSetup setup = workspaceSetup(request);
        setup.pageArchive = job_.archive;
        setup.fonts = &fonts_;
        QString error;
        std::unique_ptr<screen::Workspace> workspace = screen::createWorkspace(std::move(setup), &error);
        // A scene never asks anything; the prompter only stands in for the page menu's.
        core::ScriptedPrompter prompter;
        if (!workspace || !setUpPage(*workspace, request, prompter, error))
            return error;
        if (previous_) {
            workspace->exportLayers = std::move(previous_->exportLayers);
            workspace->exportPicture = std::move(previous_->exportPicture);
        }
        const QByteArray png = output::renderExport(*workspace);
        previous_ = std::move(workspace);
        // The reader's messages name the scene file; these name it too.
        if (png.isEmpty())
            return QStringLiteral("%1: the picture could not be composed or encoded").arg(scene.scene);
        if (!core::writeOutputFile(scene.output, png, core::OutputTarget::InFolder, &error))
            return QStringLiteral("%1: %2").arg(scene.scene, error);
        return {};
    }

private:
    const BatchJob& job_;
    resources::FontTable& fonts_;
    std::unique_ptr<screen::Workspace> previous_;
};

void work(const BatchJob& job, std::atomic<std::size_t>& next, Outbox& outbox)
{
    // Loaded here, in the thread that draws with them, and dropped before it ends.
    resources::FontTable fonts;
    QString fontError;
    const bool fontsLoaded = fonts.loadCarriedFonts(job.fontsDirectory, &fontError);
    Worker worker(job, fonts);
    for (std::size_t index = next++; index < job.scenes.size(); index = next++)
        outbox.post({index, fontsLoaded ? worker.render(index)
                                        : QStringLiteral("%1: %2").arg(job.scenes[index].scene, fontError)});
}

} // namespace

bool loadSharedResources(BatchJob& job, QString& error)
{
    const QString data = resources::dataDirectory();
    job.fontsDirectory = QDir(data).filePath(QStringLiteral("fonts"));
    job.archive = screen::loadInstalledPageArchive(data, &error);
    return job.archive != nullptr;
}

void renderBatch(const BatchJob& job, const std::function<void(const SceneOutcome&)>& finished,
                 const std::function<void()>& tick)
{
    Outbox outbox;
    std::atomic<std::size_t> next = 0;
    const std::size_t count = std::min<std::size_t>(std::max(job.workers, 1), job.scenes.size());
    std::vector<std::jthread> workers;
    workers.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        workers.emplace_back([&job, &next, &outbox] { work(job, next, outbox); });

    auto lastTick = std::chrono::steady_clock::now();
    for (std::size_t ended = 0; ended < job.scenes.size();) {
        for (const SceneOutcome& outcome : outbox.take(kTickInterval)) {
            finished(outcome);
            ++ended;
        }
        const auto now = std::chrono::steady_clock::now();
        if (tick && (now - lastTick >= kTickInterval || ended == job.scenes.size())) {
            tick();
            lastTick = now;
        }
    }
}

} // namespace kelvora::cli
