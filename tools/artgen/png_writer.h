// Encodes 4-bit palette pictures as PNG, the format desktop icon themes read.
#pragma once

#include "indexed_image.h"

#include <cstdint>
#include <vector>

namespace artgen {

// A colour-type-3 PNG with the standard palette, every pixel opaque.
std::vector<std::uint8_t> encodePng(const IndexedImage& image);

} // namespace artgen
