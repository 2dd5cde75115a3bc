/*
 * Times single calls on two clocks and keeps a shown game window in a known state for them. The
 * constructor starts a game and stops its timer; a benchmark then sets a well, drains pending
 * events and brackets one call with Start and Stop.
 */
#include "bench_support.h"

#include <chrono>
#include <ctime>

#include "support/well.h"
#include "toolkit/application.h"

namespace zuka::bench {

namespace {
// Any fixed second: the kinds dealt do not change what is measured.
constexpr std::time_t StartSeconds = 1'000'000;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + (static_cast<double>(t.tv_nsec) * 1e-9);
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

void TCallTimer::Start() {
    wallStart_ = WallSeconds();
    // Read last here and first in Stop, so the CPU span excludes both wall clock reads.
    cpuStart_ = ThreadCpuSeconds();
}

void TCallTimer::Stop(benchmark::State& state) {
    state.SetIterationTime(ThreadCpuSeconds() - cpuStart_);
    wallTotal_ += WallSeconds() - wallStart_;
}

void TCallTimer::ReportWall(benchmark::State& state) const {
    // The summed seconds become microseconds, then are divided by the iterations: 0.002 s over 4
    // gives 500.
    state.counters["wall_us"] =
        benchmark::Counter(wallTotal_ * 1e6, benchmark::Counter::kAvgIterations);
}

BenchWindow::BenchWindow() : form_(std::make_unique<TForm1>()) {
    form_->Show();
    ProcessEvents();
    form_->Clock = [] {
        return StartSeconds;
    };
    form_->Button1->Click();
    // The benchmarks give the ticks themselves.
    form_->TimerL->SetEnabled(false);
    ProcessEvents();
}

BenchWindow::~BenchWindow() = default;

void BenchWindow::SetWell(const std::vector<std::string>& rows) {
    test::SetWell(S(), rows);
    // Comes before PaintWell, since a background loaded later would cover the stamped blocks.
    form_->LoadBackground();
    test::PaintWell(*form_);
}

void BenchWindow::ProcessEvents() {
    toolkit::Application->ProcessMessages();
}

} // namespace zuka::bench
