// Entry point of bench_toolkit: Google Benchmark inside a headless Qt GUI application. Exits with
// status 1 when a benchmark went over its time budget.
#include "bench_budget.h"
#include "core/headless.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    kelvora::core::prepareHeadlessEnvironment(false);
    // The build's fonts and archives unless told otherwise.
    if (qEnvironmentVariableIsEmpty("KELVORA_DATA_DIR"))
        qputenv("KELVORA_DATA_DIR", KELVORA_BUILD_SHARE_DIR);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    QGuiApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return kelvora::bench::overBudget ? 1 : 0;
}
