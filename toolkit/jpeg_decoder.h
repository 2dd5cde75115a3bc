// Decodes a JPEG picture at full size through libjpeg.
#pragma once

#include <QImage>
#include <cstddef>
#include <span>
#include <string_view>

namespace vcl {

// The largest picture the decoder accepts, in pixels; guards against absurd headers.
inline constexpr long long MaxJpegPixels = 64LL * 1024 * 1024;

// Returns the picture as 32-bit RGB. Throws EInvalidGraphic, naming `name` and libjpeg's own
// words, when the bytes are not a JPEG picture that can be decoded whole.
[[nodiscard]] QImage DecodeJpeg(std::span<const std::byte> bytes, std::string_view name);

} // namespace vcl
