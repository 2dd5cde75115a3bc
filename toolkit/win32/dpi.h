// The screen's resolution: the layout is made at 96 pixels per inch, and the program, declared
// aware of the system's resolution in its manifest, scales it to the screen itself.
#pragma once

#include "toolkit/win32/windows.h"

namespace toolkit::win32 {

// Pixels per inch of the screen; Windows fixes it for the run of such a program.
[[nodiscard]] inline int ScreenDpi() {
    return static_cast<int>(GetDpiForSystem());
}

// A length of the layout in the screen's pixels.
[[nodiscard]] inline int ToScreen(int layoutPixels) {
    return MulDiv(layoutPixels, ScreenDpi(), 96);
}

} // namespace toolkit::win32
