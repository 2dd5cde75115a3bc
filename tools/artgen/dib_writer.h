// Encodes 4-bit palette pictures as headerless device-independent bitmaps, alone or for icons.
#pragma once

#include "indexed_image.h"

#include <cstdint>
#include <vector>

namespace artgen {

// BITMAPINFOHEADER, the standard colour table and the pixel rows, bottom row first.
std::vector<std::uint8_t> encodeDib(const IndexedImage& image);

// The same, laid out as an icon image: the height field counts the colour rows and the
// transparency mask, and a mask follows that keeps every pixel opaque.
std::vector<std::uint8_t> encodeIconDib(const IndexedImage& image);

} // namespace artgen
