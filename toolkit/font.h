// Font and brush settings of controls and canvases.
#pragma once

#include <QFont>
#include <string>

#include "types.h"

namespace toolkit {

// The window's face; where it is not installed a Japanese gothic stands in.
inline constexpr const char* DefaultFontName = "ＭＳ Ｐゴシック";

// Sizes in points are taken at 96 pixels per inch, the resolution the layout is made for.
inline constexpr int PixelsPerInch = 96;

class TFont {
public:
    std::string Name{DefaultFontName};
    TColor Color{clWindowText};
    // Character height in pixels.
    int Height{12};

    void SetSize(int points) { Height = (points * PixelsPerInch + 36) / 72; }

    [[nodiscard]] QFont ToQFont() const;
};

// A solid brush: it fills the box behind text.
struct TBrush {
    TColor Color{clWhite};
};

} // namespace toolkit
