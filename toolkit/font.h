// The font and brush the game draws text with; each platform makes its own font from them.
#pragma once

#include "toolkit/types.h"

namespace toolkit {

// The window's face; where it is not installed a Japanese gothic stands in.
inline constexpr const char* DefaultFontName = "ＭＳ Ｐゴシック";

class TFont {
public:
    TColor Color{clWindowText};
    // Character height in pixels.
    int Height{12};

    // Points are taken at 96 pixels per inch, the resolution the layout is made for.
    void SetSize(int points) { Height = (points * 96 + 36) / 72; }
};

// A solid brush: it fills the box behind text.
struct TBrush {
    TColor Color{clWhite};
};

} // namespace toolkit
