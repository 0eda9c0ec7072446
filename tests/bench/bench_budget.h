// Time budgets of benchmarks: what tests must not check (a busy machine is no fault of the
// code) is checked here, where someone is measuring on purpose.
#pragma once

#include <benchmark/benchmark.h>
#include <string>

namespace kelvora::bench {

// Set when a benchmark went over its budget; bench_toolkit then exits with status 1.
inline bool overBudget = false;

// Marks the benchmark as failed, with `what` in the report, when `spentMs` is over `budgetMs`.
inline void checkBudget(benchmark::State& state, double spentMs, double budgetMs, const std::string& what)
{
    state.counters["budget_ms"] = budgetMs;
    if (spentMs <= budgetMs)
        return;
    overBudget = true;
    state.SkipWithError((what + ": " + std::to_string(spentMs) + " ms, over the budget of " +
                         std::to_string(budgetMs) + " ms")
                            .c_str());
}

} // namespace kelvora::bench
