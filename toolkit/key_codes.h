// Translates Qt's key events into the virtual-key codes the game's key handlers expect.
#pragma once

#include <QKeyEvent>
#include <Qt>

#include "types.h"

namespace toolkit {

// The codes that the game's key handlers and their tests name.
namespace vk {
inline constexpr Word Return = 13;
inline constexpr Word Space = 32;
inline constexpr Word Left = 37;
inline constexpr Word Up = 38;
inline constexpr Word Right = 39;
inline constexpr Word Down = 40;
inline constexpr Word Numpad0 = 96;
inline constexpr Word Numpad2 = 98;
inline constexpr Word Numpad4 = 100;
inline constexpr Word Numpad5 = 101;
inline constexpr Word Numpad6 = 102;
} // namespace vk

// The virtual-key code of a Qt key, or 0 for a key that has none. Keypad digits (Num Lock on)
// give 96 to 105; with Num Lock off the keypad reports arrows, which give the arrow codes.
[[nodiscard]] Word VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);

[[nodiscard]] TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);

// The modifiers of a key event, with Qt::KeypadModifier also where the platform leaves it out
// and names the keypad key only by its keysym, as Qt does on Wayland.
[[nodiscard]] Qt::KeyboardModifiers ModifiersOf(const QKeyEvent& event);

} // namespace toolkit
