// A one-to-one rectangle copy between two bitmaps of the field's size, as RestoreCell (one cell)
// and LoadBackground (the whole field) make it: the toolkit's CopyRect, which is Qt's painter,
// against a bare row-by-row memcpy, the least that a copy of our own could cost.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "game/state.h"
#include "toolkit/graphics.h"

namespace zuka::bench {

namespace {

struct TCopyBitmaps {
    TCopyBitmaps() {
        source.SetSize(FieldWidth, FieldHeight);
        target.SetSize(FieldWidth, FieldHeight);
        for (int y = 0; y < FieldHeight; ++y) {
            for (int x = 0; x < FieldWidth; ++x) {
                source.Canvas().SetPixels(x, y, toolkit::RGB(10, 120, 200));
            }
        }
    }
    toolkit::TBitmap source;
    toolkit::TBitmap target;
};

// The rectangle of one iteration: a cell in the middle of the well, or the whole field.
toolkit::TRect RectOf(const benchmark::State& state) {
    if (state.range(0) == 0) {
        return toolkit::TRect{.Left = 2 * CellWidth,
                              .Top = 5 * CellHeight,
                              .Right = 3 * CellWidth,
                              .Bottom = 6 * CellHeight};
    }
    return toolkit::TRect{.Left = 0, .Top = 0, .Right = FieldWidth, .Bottom = FieldHeight};
}

void SetLabel(benchmark::State& state) {
    state.SetLabel(state.range(0) == 0 ? "cell" : "field");
}

void CopyRect(benchmark::State& state) {
    TCopyBitmaps b;
    const toolkit::TRect r = RectOf(state);
    for ([[maybe_unused]] auto _ : state) {
        b.target.Canvas().CopyRect(r, b.source.Canvas(), r);
    }
    SetLabel(state);
}
BENCHMARK(CopyRect)->Arg(0)->Arg(1);

void RowCopy(benchmark::State& state) {
    TCopyBitmaps b;
    const toolkit::TRect r = RectOf(state);
    const std::uint32_t* const from = b.source.Words();
    std::vector<std::uint32_t> to(
        b.target.Words(),
        b.target.Words() + (static_cast<std::size_t>(b.target.Width()) * b.target.Height()));
    // Both bitmaps have the field's size and unpadded rows, so one stride serves both.
    const auto stride = static_cast<std::size_t>(b.target.Width());
    const auto rowBytes = static_cast<std::size_t>(r.Width()) * sizeof(std::uint32_t);
    const auto left = static_cast<std::size_t>(r.Left);
    for ([[maybe_unused]] auto _ : state) {
        for (int y = r.Top; y < r.Bottom; ++y) {
            const auto row = static_cast<std::size_t>(y) * stride;
            std::memcpy(to.data() + row + left, from + row + left, rowBytes);
        }
        benchmark::ClobberMemory();
    }
    SetLabel(state);
}
BENCHMARK(RowCopy)->Arg(0)->Arg(1);

} // namespace

} // namespace zuka::bench
