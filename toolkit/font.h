// The font and brush the game draws text with, and the faces it is drawn in; each platform makes
// its own font from them.
#pragma once

#include <array>

#include "toolkit/types.h"

namespace toolkit {

// The window's face.
inline constexpr const char* DefaultFontName = "ＭＳ Ｐゴシック";
// Where the window's face is not installed, the first of these that is stands in for it: the
// same face under its Latin name, the gothics that Windows ships without its Japanese fonts, and
// the Japanese gothics that Debian ships. IPAPGothic is proportional, as the window's face is.
inline constexpr std::array<const char*, 7> StandInFaces{
    "MS PGothic", "Yu Gothic UI", "Yu Gothic",       "Meiryo",
    "IPAPGothic", "IPAGothic",    "Noto Sans CJK JP"};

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
