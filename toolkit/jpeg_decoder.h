// Decodes a JPEG picture at full size through libjpeg.
#pragma once

#include <QImage>
#include <cstddef>
#include <span>
#include <string_view>

namespace toolkit {

// The largest picture the decoder accepts, in pixels; guards against absurd headers.
inline constexpr long long MaxJpegPixels = 64LL * 1024 * 1024;
// The most scans the decoder reads. Each scan of a progressive picture passes over the whole
// picture, so a few kilobytes of scans over one of MaxJpegPixels would keep it busy for many
// seconds; real pictures have one scan, or about ten when progressive.
inline constexpr int MaxJpegScans = 32;

// Returns the picture as 32-bit RGB. Throws EInvalidGraphic, naming `name` and libjpeg's own
// words, when the bytes are not a JPEG picture that can be decoded whole.
[[nodiscard]] QImage DecodeJpeg(std::span<const std::byte> bytes, std::string_view name);

} // namespace toolkit
