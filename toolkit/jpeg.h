// The program's entry to libjpeg-turbo, the same on every platform: a JPEG picture decoded whole.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace toolkit {

// Rows top first and unpadded, each pixel the word 0xffRRGGBB: the layout of Qt's 32-bit RGB
// picture and of a 32-bit Windows DIB alike, so that each platform copies it as it stands.
struct TDecodedPicture {
    int Width{};
    int Height{};
    std::vector<std::uint32_t> Pixels;
};

// Throws Exception naming `name` when the bytes hold no whole JPEG picture, more scans than a
// real picture has, or a picture too large to decode.
[[nodiscard]] TDecodedPicture DecodeJpeg(std::span<const std::uint8_t> bytes,
                                         std::string_view name);

} // namespace toolkit
