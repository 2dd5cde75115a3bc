// The keys the tests press, named as the keyboard names them.
#pragma once

#include "support/shown.h"
#include "toolkit/key_codes.h"

namespace zuka::test::key {

constexpr TKey Left{.Code = toolkit::vk::Left};
constexpr TKey Up{.Code = toolkit::vk::Up};
constexpr TKey Right{.Code = toolkit::vk::Right};
constexpr TKey Down{.Code = toolkit::vk::Down};
// The keypad's 4, 8, 6 and 2 with Num Lock off.
constexpr TKey KeypadLeft{.Code = toolkit::vk::Left, .Keypad = true};
constexpr TKey KeypadUp{.Code = toolkit::vk::Up, .Keypad = true};
constexpr TKey KeypadRight{.Code = toolkit::vk::Right, .Keypad = true};
constexpr TKey KeypadDown{.Code = toolkit::vk::Down, .Keypad = true};
// The keypad's 5 with Num Lock off.
constexpr TKey KeypadClear{.Code = 0x0C, .Keypad = true};
constexpr TKey Tab{.Code = 0x09};
constexpr TKey Return{.Code = 0x0D};
constexpr TKey Space{.Code = 0x20};
constexpr TKey PageUp{.Code = 0x21};
constexpr TKey Home{.Code = 0x24};

// A digit of the keypad with Num Lock on.
constexpr TKey Numpad(int digit) {
    return {.Code = static_cast<toolkit::Word>(toolkit::vk::Numpad0 + digit)};
}
// A digit of the keyboard's main row.
constexpr TKey Digit(int digit) {
    return {.Code = static_cast<toolkit::Word>('0' + digit)};
}
// A letter key, 'A' to 'Z'.
constexpr TKey Letter(char letter) {
    return {.Code = static_cast<toolkit::Word>(letter)};
}

} // namespace zuka::test::key
