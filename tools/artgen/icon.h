// The application icon picture: four block figures in miniature, two by two on black.
#pragma once

#include "indexed_image.h"

#include <array>

namespace artgen {

constexpr int kIconSize = 32;

// Sizes of the desktop icon, in pixels: the picture itself; whole-number enlargements of it,
// which keep its pixel art sharp where desktops ask for 64, 128 and software centres for 256;
// and 48, which menus ask for first and no whole number reaches, drawn afresh at that size.
constexpr std::array<int, 5> kDesktopIconSizes{32, 48, 64, 128, 256};

// The icon drawn at `size` pixels square, an even number; at kIconSize it is the program's own.
IndexedImage drawIcon(int size = kIconSize);

} // namespace artgen
