// The undo history over a long transcript: what recording a step costs, and the memory the
// steps really keep against the bound the history counts (stepBytes).
#include "core/clock.h"
#include "pages/chat/wechat/wechat_lists.h"
#include "pages/page_list.h"
#include "screen/undo_history.h"
#include "screen/workspace.h"

#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

using namespace kelvora;

// Resident memory of the process in bytes.
double residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * static_cast<double>(::sysconf(_SC_PAGESIZE)) : 0;
}

// A 1,000-entry transcript (every tenth entry a 20 KB picture), then 300 steps that each add
// an entry, as "发送" does, recorded as the shell records them.
void BM_UndoStepsOverALongTranscript(benchmark::State& state)
{
    for (auto _ : state) {
        screen::Workspace workspace(pages::pageCatalogue(), std::make_unique<core::FixedClock>(QDateTime()),
                                    7);
        workspace.pageType = 1;
        workspace.form.declare(QStringList{QStringLiteral("编辑框2"), QStringLiteral("超级列表框1")});
        auto& items = pages::weChatLists(workspace).items;
        for (int i = 0; i < 1000; ++i) {
            pages::ChatItem item;
            item.kind = i % 10 == 0 ? 6 : 1;
            item.text = QStringLiteral("message number %1 of the long transcript").arg(i);
            if (i % 10 == 0)
                item.picture = QByteArray(20 * 1024, static_cast<char>(i));
            items.push_back(item);
        }
        screen::UndoHistory history;
        history.reset(screen::capturePageState(workspace));
        const double before = residentBytes();
        QElapsedTimer timer;
        timer.start();
        constexpr int kSteps = 300;
        for (int step = 0; step < kSteps; ++step) {
            pages::ChatItem item;
            item.kind = 1;
            item.text = QStringLiteral("added %1").arg(step);
            pages::weChatLists(workspace).items.push_back(item);
            workspace.form.setText(QStringLiteral("编辑框2"), item.text);
            history.record(screen::capturePageState(workspace));
        }
        const double recordMs = static_cast<double>(timer.nsecsElapsed()) / 1e6 / kSteps;
        state.counters["record_ms"] = recordMs;
        state.counters["steps_kept"] = history.size();
        state.counters["counted_MiB"] = static_cast<double>(history.bytes()) / (1024.0 * 1024.0);
        state.counters["resident_growth_MiB"] = (residentBytes() - before) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_UndoStepsOverALongTranscript)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
