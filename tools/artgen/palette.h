// The standard 16-colour palette that the block pictures and the icon index into.
#pragma once

#include <array>
#include <cstdint>

namespace artgen {

struct PaletteColour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// Order matters: the game and the pictures agree on these index values.
enum class Ink : std::uint8_t {
    Black,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Grey,
    Silver,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White,
};

constexpr std::array<PaletteColour, 16> kStandardPalette{{
    {.red = 0x00, .green = 0x00, .blue = 0x00},
    {.red = 0x80, .green = 0x00, .blue = 0x00},
    {.red = 0x00, .green = 0x80, .blue = 0x00},
    {.red = 0x80, .green = 0x80, .blue = 0x00},
    {.red = 0x00, .green = 0x00, .blue = 0x80},
    {.red = 0x80, .green = 0x00, .blue = 0x80},
    {.red = 0x00, .green = 0x80, .blue = 0x80},
    {.red = 0x80, .green = 0x80, .blue = 0x80},
    {.red = 0xC0, .green = 0xC0, .blue = 0xC0},
    {.red = 0xFF, .green = 0x00, .blue = 0x00},
    {.red = 0x00, .green = 0xFF, .blue = 0x00},
    {.red = 0xFF, .green = 0xFF, .blue = 0x00},
    {.red = 0x00, .green = 0x00, .blue = 0xFF},
    {.red = 0xFF, .green = 0x00, .blue = 0xFF},
    {.red = 0x00, .green = 0xFF, .blue = 0xFF},
    {.red = 0xFF, .green = 0xFF, .blue = 0xFF},
}};

constexpr std::uint8_t indexOf(Ink ink) {
    return static_cast<std::uint8_t>(ink);
}

} // namespace artgen
