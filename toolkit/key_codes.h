// The virtual-key codes that the game's key handlers name, and the only keys the window passes on
// to them.
#pragma once

#include "toolkit/types.h"

namespace toolkit::vk {

inline constexpr Word Left = 37;
inline constexpr Word Up = 38;
inline constexpr Word Right = 39;
inline constexpr Word Down = 40;
// The keypad's digits (Num Lock on) are Numpad0 to Numpad0 + 9; Num Lock off, it gives arrows.
inline constexpr Word Numpad0 = 96;
inline constexpr Word Numpad2 = 98;
inline constexpr Word Numpad4 = 100;
inline constexpr Word Numpad5 = 101;
inline constexpr Word Numpad6 = 102;

// The arrows and the keypad's digits. Every platform hands the key handlers these and no other
// key, so that a handler sees the same keys wherever it runs.
[[nodiscard]] constexpr bool Named(Word key) {
    return (key >= Left && key <= Down) || (key >= Numpad0 && key <= Numpad0 + 9);
}

} // namespace toolkit::vk
