// The application icon picture: four block figures in miniature, two by two on black.
#pragma once

#include "indexed_image.h"

#include <array>

namespace artgen {

constexpr int kIconSize = 32;

// Sizes of the desktop icon, in pixels: the picture itself and whole-number enlargements, since
// menus and software centres ask for 64 and 128 and would otherwise blur the 32-pixel art.
constexpr std::array<int, 3> kDesktopIconSizes{32, 64, 128};

IndexedImage drawIcon();

} // namespace artgen
