// The dearest landing: a well full up to row 1 and a pair whose landing sets off a long chain,
// all of it resolved inside the one TimerLTimer call that finds the pair at rest.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "landing_well.h"

namespace zuka::bench {

namespace {

void CostliestLanding(benchmark::State& state) {
    BenchWindow w;
    const TLandingWell& well = CostliestWell();
    std::int32_t cleared = 0;
    std::int32_t gained = 0;
    TCallTimer timer;
    for ([[maybe_unused]] auto _ : state) {
        w.SetWell(well.Rows);
        w.S().Score = 0;
        w.PlacePair({.X1 = EntryX1,
                     .Y1 = 0,
                     .Kind1 = well.Kind1,
                     .X2 = EntryX2,
                     .Y2 = 0,
                     .Kind2 = well.Kind2});
        BenchWindow::ProcessEvents();
        timer.Start();
        w.Form().TimerLTimer(w.Form().TimerL.get());
        timer.Stop(state);
        cleared = w.S().ClearedTotal;
        gained = w.S().Score;
    }
    timer.ReportWall(state);
    state.counters["cleared"] = cleared;
    state.counters["score"] = gained;
}
BENCHMARK(CostliestLanding)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace zuka::bench
