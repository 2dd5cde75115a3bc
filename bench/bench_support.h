// What the benchmarks share: a shown window with a game under way, wells, and a call timer.
#pragma once

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/form1.h"
#include "support/scene.h"

namespace zuka::bench {

// Times one call by the CPU time of the calling thread, which other work on a shared machine
// does not stretch, and by the wall clock beside it.
class TCallTimer {
public:
    void Start();
    // Gives the CPU time to the benchmark as the iteration's time.
    void Stop(benchmark::State& state);
    // The mean wall time of the iterations, as a counter in microseconds.
    void ReportWall(benchmark::State& state) const;

private:
    double cpuStart_{};
    double wallStart_{};
    double wallTotal_{};
};

// The main window with a game under way and its real timer off, so that only the calls a
// benchmark makes run.
class BenchWindow {
public:
    BenchWindow();
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;
    ~BenchWindow();

    TForm1& Form() { return *form_; }
    TPlayState& S() { return form_->State; }

    // Sets the well from a picture of its bottom rows (as test::SetWell takes it) over a fresh
    // background, and stamps every block into the playfield as if it had come to rest.
    void SetWell(const std::vector<std::string>& rows);
    // Puts a falling pair at these positions as a spawn would show it, with GameState gsFalling.
    void PlacePair(const test::TPairAt& pair) { test::PlacePair(*form_, pair); }
    // Lets the window handle what is pending (repaints), as the message loop would between ticks.
    static void ProcessEvents();

private:
    std::unique_ptr<TForm1> form_;
};

} // namespace zuka::bench
