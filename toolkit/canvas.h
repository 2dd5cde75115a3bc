// The drawing surface of a bitmap, and the font and brush it writes text with.
#pragma once

#include <QFont>
#include <QWidget>
#include <string>

#include "types.h"

namespace toolkit {

class TBitmap;
class TGraphic;

// The window's face; where it is not installed a Japanese gothic stands in (TApplication).
inline constexpr const char* DefaultFontName = "ＭＳ Ｐゴシック";

class TFont {
public:
    std::string Name{DefaultFontName};
    TColor Color{clWindowText};
    // Character height in pixels.
    int Height{12};

    // Points are taken at 96 pixels per inch, the resolution the layout is made for.
    void SetSize(int points) { Height = (points * 96 + 36) / 72; }

    [[nodiscard]] QFont ToQFont() const;
};

// Gives a widget and the controls on it that have no font of their own `font`, and its colour.
void ApplyFont(QWidget& widget, const TFont& font);

// A solid brush: it fills the box behind text.
struct TBrush {
    TColor Color{clWhite};
};

class TCanvas {
public:
    explicit TCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}

    // Single pixels go straight to memory, without a call into Qt: stamping a block reads and
    // writes 1050 of them, and the costliest landing stamps some sixty blocks inside one tick.
    // A read outside the bitmap gives CLR_INVALID; a write there, or of no colour, does nothing.
    [[nodiscard]] TColor Pixels(int x, int y) const;
    void SetPixels(int x, int y, TColor color);

    // Copies `sourceRect` of `source` one to one onto `destRect`, a rectangle of the same size;
    // clipped to both bitmaps.
    void CopyRect(const TRect& destRect, const TCanvas& source, const TRect& sourceRect);
    // Draws `graphic` at its natural size with its top-left corner at (x, y), clipped.
    void Draw(int x, int y, const TGraphic& graphic);
    // Writes `text` (UTF-8) in `Font` with its top-left at (x, y), on its box filled with `Brush`.
    void TextOut(int x, int y, const std::string& text);

    TFont Font;
    TBrush Brush;

private:
    TBitmap& bitmap_;
};

} // namespace toolkit
