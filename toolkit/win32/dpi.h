// The screen's resolution: the layout is made at 96 pixels per inch, and the program, declared
// DPI-aware in its manifest, scales it to the screen itself.
#pragma once

namespace toolkit::win32 {

// Pixels per inch of the screen, read once.
[[nodiscard]] int ScreenDpi();

// A length of the layout in the screen's pixels.
[[nodiscard]] int ToScreen(int layoutPixels);

} // namespace toolkit::win32
