// A one-to-one rectangle copy between two bitmaps of the field's size, as RestoreCell (one cell)
// and LoadBackground (the whole field) make it: the toolkit's CopyRect, which is Qt's painter,
// against a bare row-by-row memcpy, the least that a copy of our own could cost.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstring>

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
    const QImage& from = b.source.Image();
    QImage to = b.target.Image().copy();
    // Both bitmaps have the field's size, so one stride serves both.
    const qsizetype stride = to.bytesPerLine();
    const auto rowBytes = static_cast<std::size_t>(r.Width()) * sizeof(QRgb);
    const std::size_t left = static_cast<std::size_t>(r.Left) * sizeof(QRgb);
    for ([[maybe_unused]] auto _ : state) {
        uchar* const bits = to.bits();
        const uchar* const fromBits = from.constBits();
        for (int y = r.Top; y < r.Bottom; ++y) {
            std::memcpy(bits + (y * stride) + left, fromBits + (y * stride) + left, rowBytes);
        }
        benchmark::ClobberMemory();
    }
    SetLabel(state);
}
BENCHMARK(RowCopy)->Arg(0)->Arg(1);

} // namespace

} // namespace zuka::bench
