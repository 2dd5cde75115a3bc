// The web toolkit's reader of bitmap resources: a device-independent bitmap without its file
// header, as the program keeps them, decoded whole. The browser offers no reader of its own for
// a headerless bitmap.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "toolkit/jpeg.h"

namespace toolkit::web {

// Uncompressed bitmaps of 1, 4, 8, 24 and 32 bits a pixel (32 with or without bit fields of
// 8 bits for red, green and blue), rows bottom first or top first. Throws Exception naming
// `name` when the bytes hold anything else, or less than the whole picture.
[[nodiscard]] TDecodedPicture DecodeDib(std::span<const std::uint8_t> bytes, std::string_view name);

} // namespace toolkit::web
