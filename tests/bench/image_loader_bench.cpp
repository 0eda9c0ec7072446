// Refusing a picture whose header claims a huge size: it must come from the header alone, long
// before any allocation or decoding.
#include "bench_budget.h"
#include "resources/image_loader.h"
#include "support/hostile_pictures.h"
#include "support/pictures.h"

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

// A JPEG of thousands of refinement scans (each decoded over the whole picture again) and
// a picture of extreme shape are refused from their structure, not after seconds of decoding.
void BM_RefuseCostlyPictures(benchmark::State& state)
{
    const QByteArray scans = kelvora::test::withRepeatedLastScan(
        kelvora::test::progressiveJpeg(kelvora::test::solid(2048, 2048, qRgb(40, 90, 160))), 3000);
    const QByteArray row = kelvora::test::pngOf(kelvora::test::solid(16384, 1, qRgb(40, 90, 160)));
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        benchmark::DoNotOptimize(kelvora::resources::loadImageFromBytes(scans));
        benchmark::DoNotOptimize(kelvora::resources::loadImageFromBytes(row));
    }
    kelvora::bench::checkBudget(
        state, static_cast<double>(timer.nsecsElapsed()) / 1e6 / static_cast<double>(state.iterations()),
        kRefusalBudgetMs, "mean refusal of a 3000-scan JPEG and a 16384 x 1 row");
}
BENCHMARK(BM_RefuseCostlyPictures)->Unit(benchmark::kMicrosecond);

} // namespace
