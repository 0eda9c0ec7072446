// Rendering many scenes in one process, on several worker threads.
//
// Shared by the workers, loaded once: the page archive with its picture cache and emoji sets
// (screen::PageArchive). They are only read, and the cache decodes each piece once under its
// own lock, so every worker draws from the same decoded pieces.
//
// Made per worker: the fonts and the workspaces. Qt frees a raw font's FreeType data when the
// thread that created it ends and a QRawFont may not be used from two threads, so each worker
// loads the carried fonts itself and keeps them until its last scene is written. A workspace
// holds one page's state, the random source and the clock; each scene gets a fresh one, set
// up exactly as `render --scene` sets up its single workspace, so a scene gives the same
// bytes in a batch as alone. Only the export buffers pass from one scene's workspace to the
// next (the export clears them before drawing).
#pragma once

#include "cli/batch_scenes.h"
#include "cli/page_options.h"
#include "screen/workspace.h"

#include <QString>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace kelvora::cli {

struct BatchJob {
    std::vector<BatchScene> scenes;
    PageRequest request; // what applies to every scene (its scene file is replaced by each one)
    std::shared_ptr<const screen::PageArchive> archive;
    QString fontsDirectory;
    int workers = 1;
};

// Loads the page archive the workers share and finds their fonts, from the installed data.
// False, with a one-line reason, when page.rdb exists but cannot be read.
bool loadSharedResources(BatchJob& job, QString& error);

struct SceneOutcome {
    std::size_t index = 0; // into BatchJob::scenes
    QString error;         // one line naming the scene file; empty: the picture was written
};

// Renders every scene of `job` on min(workers, scenes) threads, each picture written
// atomically. Calls `finished` for every scene as it ends and `tick` about five times a
// second, both in the calling thread; returns when every scene has ended. A failing scene
// does not stop the others.
void renderBatch(const BatchJob& job, const std::function<void(const SceneOutcome&)>& finished,
                 const std::function<void()>& tick = {});

} // namespace kelvora::cli
