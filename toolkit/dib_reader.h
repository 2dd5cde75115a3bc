// Decodes a device-independent bitmap stored without its file header, as bitmap resources are.
#pragma once

#include <QImage>
#include <cstddef>
#include <span>
#include <string_view>

namespace toolkit {

// Returns the picture as 32-bit RGB. Throws EInvalidGraphic, naming `name`, when the bytes are
// not a bitmap that can be read.
[[nodiscard]] QImage ReadDib(std::span<const std::byte> bytes, std::string_view name);

} // namespace toolkit
