// Wraps one icon image in the .ico container: the directory header and its single entry.
#pragma once

#include "indexed_image.h"

#include <cstdint>
#include <vector>

namespace artgen {

std::vector<std::uint8_t> encodeIco(const IndexedImage& image);

} // namespace artgen
