// What the game draws on a bitmap with: its pixels one at a time, copies of rectangles and
// pictures, and text. Each platform's TBitmap holds one and does the drawing.
#pragma once

#include <string>

#include "toolkit/font.h"
#include "toolkit/types.h"

namespace toolkit {

class TBitmap;
class TGraphic;

class TCanvas {
public:
    explicit TCanvas(TBitmap& bitmap) : bitmap_(&bitmap) {}

    // Straight to memory, not through the platform's drawing: the costliest landing stamps 133
    // blocks of 1050 pixels. Outside the bitmap a read gives CLR_INVALID; a write there, or of
    // no colour, does nothing.
    [[nodiscard]] TColor Pixels(int x, int y) const;
    void SetPixels(int x, int y, TColor color);

    // One to one onto `destRect`, a rectangle of the same size; clipped to both bitmaps.
    void CopyRect(const TRect& destRect, const TCanvas& source, const TRect& sourceRect);
    // At its natural size with its top-left corner at (x, y), clipped.
    void Draw(int x, int y, const TGraphic& graphic);
    // `text` (UTF-8) in `Font` with its top-left at (x, y), on its box filled with `Brush`.
    void TextOut(int x, int y, const std::string& text);

    TFont Font;
    TBrush Brush;

private:
    TBitmap* bitmap_;
};

} // namespace toolkit
