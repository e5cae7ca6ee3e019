// The loop that every benchmark runs: it reports time and heap allocations for each step.
#pragma once

#include <benchmark/benchmark.h>

namespace razmgah {

// Calls of operator new since the program started.
std::size_t allocations();

template <class Step>
void measure(benchmark::State& state, const Step& step) {
    const std::size_t before = allocations();
    for ([[maybe_unused]] auto iteration : state) step();
    const auto count = double(allocations() - before);
    state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}

}  // namespace razmgah
