// Group marking at its largest: MeasureGroup on one group filling all 72 playable cells.
#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace zuka::bench {

namespace {

void MeasureGroup72(benchmark::State& state) {
    BenchWindow w;
    w.SetWell(std::vector<std::string>(RowCount, "111111"));
    for ([[maybe_unused]] auto _ : state) {
        w.Form().MeasureGroup(1, 0, 0);
        benchmark::DoNotOptimize(w.S().KindCount[1]);
    }
    state.counters["group"] = w.S().KindCount[1];
}
BENCHMARK(MeasureGroup72);

} // namespace

} // namespace zuka::bench
