#include "bench_support.h"

#include <QApplication>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace zuka::bench {

namespace {
// Any fixed second: the kinds dealt do not change what is measured.
constexpr std::time_t StartSeconds = 1'000'000;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

void TCallTimer::Start() {
    wallStart_ = WallSeconds();
    cpuStart_ = ThreadCpuSeconds();
}

void TCallTimer::Stop(benchmark::State& state) {
    state.SetIterationTime(ThreadCpuSeconds() - cpuStart_);
    wallTotal_ += WallSeconds() - wallStart_;
}

void TCallTimer::ReportWall(benchmark::State& state) const {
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
    if (rows.size() > static_cast<std::size_t>(RowCount)) {
        throw std::invalid_argument("a well has 12 rows");
    }
    TPlayState& s = S();
    for (auto& column : s.Field) {
        column.fill(0);
        column[FloorRow] = 1;
    }
    const int first = RowCount - static_cast<int>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].size() != static_cast<std::size_t>(ColumnCount)) {
            throw std::invalid_argument("a row of the well has 6 cells: " + rows[i]);
        }
        for (int c = 0; c < ColumnCount; ++c) {
            const char ch = rows[i][static_cast<std::size_t>(c)];
            s.Field[c][first + static_cast<int>(i)] = ch == '.' ? 0 : ch - '0';
        }
    }
    form_->LoadBackground();
    for (int c = 0; c < ColumnCount; ++c) {
        for (int r = 0; r < RowCount; ++r) {
            if (const int kind = s.Field[c][r]; kind != 0) {
                form_->View().StampBlock(s.KindImage[kind]->Canvas(), c * CellWidth,
                                         r * CellHeight);
            }
        }
    }
}

void BenchWindow::PlacePair(int x1, int y1, int kind1, int x2, int y2, int kind2) {
    const auto place = [this](TBlock block, int x, int y, int kind) {
        const TBlockRef b = form_->Block(block);
        b.Sprite.SetTransparent(true);
        b.Sprite.Picture().Bitmap().LoadFromResourceName("Bitmap" + std::to_string(kind));
        b.X = x;
        b.Y = y;
        b.Kind = kind;
        b.Sprite.SetLeft(form_->ImageL->Left() + x);
        b.Sprite.SetTop(form_->ImageL->Top() + y);
        b.Sprite.SetVisible(true);
    };
    place(TBlock::Block1, x1, y1, kind1);
    place(TBlock::Block2, x2, y2, kind2);
    S().GameState = gsFalling;
}

void BenchWindow::ProcessEvents() {
    QApplication::processEvents();
}

} // namespace zuka::bench
