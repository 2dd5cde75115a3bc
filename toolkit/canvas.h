// The drawing surface of a bitmap: single pixels, rectangle copies, pictures and text.
#pragma once

#include <QColor>
#include <string>

#include "font.h"
#include "types.h"

namespace toolkit {

class TBitmap;
class TGraphic;

// What a pixel read outside the bitmap returns.
inline constexpr TColor CLR_INVALID = -1;

class TCanvas {
public:
    explicit TCanvas(TBitmap& owner) : owner_(owner) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    ~TCanvas() = default;

    // The pixel's colour, read straight from memory; CLR_INVALID outside the bitmap.
    [[nodiscard]] TColor Pixels(int x, int y) const;
    // A write outside the bitmap, or of a value that is no colour, does nothing.
    void SetPixels(int x, int y, TColor color);

    // Copies `sourceRect` of `source` one to one onto `destRect` of this canvas, a rectangle of
    // the same size; clipped to both bitmaps.
    void CopyRect(const TRect& destRect, const TCanvas& source, const TRect& sourceRect);
    // Draws `graphic` at its natural size with its top-left corner at (x, y), clipped.
    void Draw(int x, int y, const TGraphic& graphic);
    // Writes `text` (UTF-8) in `Font` with its top-left at (x, y), on the box of the text filled
    // with `Brush` first.
    void TextOut(int x, int y, const std::string& text);

    TFont Font;
    TBrush Brush;

private:
    TBitmap& owner_;
};

[[nodiscard]] inline QColor ToQColor(TColor c) {
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

} // namespace toolkit
