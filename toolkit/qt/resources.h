// Qt's side of the resources: the path a resource has in Qt's resource system, and the
// program's entry to Qt's reader of bitmaps.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <span>
#include <string_view>

namespace toolkit {

// The resource system's path of a resource; empty when the name or type is not an identifier.
[[nodiscard]] QString ResourcePath(std::string_view name, std::string_view type);

// A bitmap stored without its file header, as bitmap resources are, decoded whole in 32-bit RGB
// by Qt's reader; throws Exception naming `name` when it cannot be read.
[[nodiscard]] QImage DecodeDib(std::span<const std::uint8_t> bytes, std::string_view name);

} // namespace toolkit
