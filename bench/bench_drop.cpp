// A hard drop from the top of an empty well: 83 event pumps, each repainting the moved sprites.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "toolkit/application.h"
#include "toolkit/key_codes.h"

namespace zuka::bench {

namespace {

void HardDrop(benchmark::State& state) {
    BenchWindow w;
    long long pumps = 0;
    toolkit::Application->OnProcessMessages = [&pumps] {
        ++pumps;
    };
    TCallTimer timer;
    for ([[maybe_unused]] auto _ : state) {
        w.SetWell({});
        w.PlacePair({.X1 = EntryX1, .Y1 = 0, .X2 = EntryX2, .Y2 = 0});
        BenchWindow::ProcessEvents();
        pumps = 0;
        toolkit::Word key = toolkit::vk::Down;
        timer.Start();
        w.Form().FormKeyUp(&w.Form(), key, {});
        timer.Stop(state);
    }
    toolkit::Application->OnProcessMessages = nullptr;
    timer.ReportWall(state);
    state.counters["pumps"] = static_cast<double>(pumps);
}
BENCHMARK(HardDrop)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace zuka::bench
