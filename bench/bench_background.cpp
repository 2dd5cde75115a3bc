// Showing a background: LoadBackground as a whole, and its two halves, the JPEG decode from the
// resource and the copy into the back buffer and the playfield.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "toolkit/graphics.h"
#include "toolkit/resources.h"

namespace zuka::bench {

namespace {

const toolkit::TRect Whole{.Left = 0, .Top = 0, .Right = FieldWidth, .Bottom = FieldHeight};

// Each iteration takes the next picture of the cycle, as successive games do.
void LoadBackground(benchmark::State& state) {
    BenchWindow w;
    for ([[maybe_unused]] auto _ : state) {
        w.Form().LoadBackground();
    }
}
BENCHMARK(LoadBackground)->Unit(benchmark::kMicrosecond);

void LoadBackgroundDecode(benchmark::State& state) {
    int n = 0;
    for ([[maybe_unused]] auto _ : state) {
        toolkit::TJPEGImage picture;
        toolkit::TResourceStream stream("JPEG" + std::to_string((n % BackgroundCount) + 1), "JPEG");
        picture.LoadFromStream(stream);
        benchmark::DoNotOptimize(picture.Words());
        ++n;
    }
}
BENCHMARK(LoadBackgroundDecode)->Unit(benchmark::kMicrosecond);

void LoadBackgroundCopy(benchmark::State& state) {
    BenchWindow w;
    toolkit::TJPEGImage picture;
    toolkit::TResourceStream stream("JPEG1", "JPEG");
    picture.LoadFromStream(stream);
    toolkit::TCanvas& back = w.Form().ImageLB->Canvas();
    toolkit::TCanvas& field = w.Form().ImageL->Canvas();
    for ([[maybe_unused]] auto _ : state) {
        back.Draw(0, 0, picture);
        field.CopyRect(Whole, back, Whole);
    }
}
BENCHMARK(LoadBackgroundCopy)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace zuka::bench
