// Refusing a picture whose header claims a huge size: it must come from the header alone, long
// before any allocation or decoding.
#include "bench_budget.h"
#include "resources/image_loader.h"
#include "unit/resources/picture_fixtures.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

// Decoding or even zeroing a gigabyte takes seconds; reading a header takes microseconds.
constexpr double kRefusalBudgetMs = 100.0;

void BM_RefuseHugeClaimedPng(benchmark::State& state)
{
    const QByteArray header = kelvora::test::pngHeaderClaiming(16000, 16000); // ~1 GB at 4 bytes
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state)
        benchmark::DoNotOptimize(kelvora::resources::loadImageFromBytes(header));
    kelvora::bench::checkBudget(
        state, static_cast<double>(timer.nsecsElapsed()) / 1e6 / static_cast<double>(state.iterations()),
        kRefusalBudgetMs, "mean refusal of a 16000 x 16000 header");
}
BENCHMARK(BM_RefuseHugeClaimedPng)->Unit(benchmark::kMicrosecond);

} // namespace
