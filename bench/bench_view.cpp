// Drawing into the playfield: stamping a block pixel by pixel and restoring a cell.
#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace zuka::bench {

namespace {

int NonBlackPixels(toolkit::TCanvas& canvas) {
    int n = 0;
    for (int x = 0; x < CellWidth; ++x) {
        for (int y = 0; y < CellHeight; ++y) {
            n += canvas.Pixels(x, y) != toolkit::clBlack ? 1 : 0;
        }
    }
    return n;
}

// The block picture that writes the most pixels: the dearest stamp.
int FullestKind(TPlayState& s) {
    int best = 1;
    for (int k = 2; k <= KindTotal; ++k) {
        if (NonBlackPixels(s.KindImage[k]->Canvas()) >
            NonBlackPixels(s.KindImage[best]->Canvas())) {
            best = k;
        }
    }
    return best;
}

void StampBlock(benchmark::State& state) {
    BenchWindow w;
    const int kind = FullestKind(w.S());
    toolkit::TCanvas& source = w.S().KindImage[kind]->Canvas();
    for ([[maybe_unused]] auto _ : state) {
        w.Form().View().StampBlock(source, 2 * CellWidth, 5 * CellHeight);
    }
    state.counters["pixels_written"] = NonBlackPixels(source);
}
BENCHMARK(StampBlock);

void RestoreCell(benchmark::State& state) {
    BenchWindow w;
    for ([[maybe_unused]] auto _ : state) {
        w.Form().View().RestoreCell(2, 5);
    }
}
BENCHMARK(RestoreCell);

} // namespace

} // namespace zuka::bench
