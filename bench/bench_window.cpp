// The main window's construction (controls, the first background, the five block pictures),
// and the same followed by showing it and its first paint.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/form1.h"
#include "bench_support.h"
#include "toolkit/application.h"

namespace zuka::bench {

namespace {

void WindowConstruction(benchmark::State& state) {
    TCallTimer timer;
    for ([[maybe_unused]] auto _ : state) {
        timer.Start();
        auto form = std::make_unique<TForm1>();
        timer.Stop(state);
        benchmark::DoNotOptimize(form.get());
    }
    timer.ReportWall(state);
}
BENCHMARK(WindowConstruction)->UseManualTime()->Unit(benchmark::kMicrosecond);

void WindowConstructionShown(benchmark::State& state) {
    TCallTimer timer;
    for ([[maybe_unused]] auto _ : state) {
        timer.Start();
        auto form = std::make_unique<TForm1>();
        form->Show();
        toolkit::Application->ProcessMessages();
        timer.Stop(state);
    }
    timer.ReportWall(state);
}
BENCHMARK(WindowConstructionShown)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace zuka::bench
