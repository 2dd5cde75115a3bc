// One falling tick: TimerLTimer on a pair in free fall in an empty well, with and without the
// repaint that the message loop does after it.
#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace zuka::bench {

namespace {

// The pair is lifted back to the top before it could land, so every tick is a free-fall tick.
constexpr int LowestY = BottomY - CellHeight;

void LiftPairIfLow(BenchWindow& w, benchmark::State& state) {
    if (w.S().Y1 < LowestY) {
        return;
    }
    state.PauseTiming();
    w.Form().MoveBlock(TBlock::Block1, 0, -w.S().Y1);
    w.Form().MoveBlock(TBlock::Block2, 0, -w.S().Y2);
    BenchWindow::ProcessEvents();
    state.ResumeTiming();
}

void FallingTick(benchmark::State& state) {
    BenchWindow w;
    w.SetWell({});
    w.PlacePair({.X1 = EntryX1, .Y1 = 0, .X2 = EntryX2, .Y2 = 0});
    BenchWindow::ProcessEvents();
    for ([[maybe_unused]] auto _ : state) {
        w.Form().TimerLTimer(w.Form().TimerL.get());
        LiftPairIfLow(w, state);
    }
    benchmark::DoNotOptimize(w.S().Y1);
}
BENCHMARK(FallingTick);

// What one tick costs the program in all: the handler and the repaint of the two sprites' old
// and new places (painted into the offscreen platform's memory, not sent to an X server).
void FallingTickWithRepaint(benchmark::State& state) {
    BenchWindow w;
    w.SetWell({});
    w.PlacePair({.X1 = EntryX1, .Y1 = 0, .X2 = EntryX2, .Y2 = 0});
    BenchWindow::ProcessEvents();
    for ([[maybe_unused]] auto _ : state) {
        w.Form().TimerLTimer(w.Form().TimerL.get());
        BenchWindow::ProcessEvents();
        LiftPairIfLow(w, state);
    }
    benchmark::DoNotOptimize(w.S().Y1);
}
BENCHMARK(FallingTickWithRepaint);

} // namespace

} // namespace zuka::bench
