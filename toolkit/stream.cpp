/*
 * Hands out bytes held in memory from a position that only moves forward, to the end.
 */
#include "stream.h"

#include <utility>

namespace toolkit {

TStream::TStream(QByteArray bytes, std::string name)
    : bytes_(std::move(bytes)), name_(std::move(name)) {}

std::span<const std::byte> TStream::ReadRest() {
    // Taken before the position moves; a second call starts at the end and gives an empty span.
    const std::span<const std::byte> rest =
        std::as_bytes(std::span(bytes_.constData(), static_cast<std::size_t>(bytes_.size())))
            .subspan(static_cast<std::size_t>(position_));
    position_ = bytes_.size();
    return rest;
}

TMemoryStream::TMemoryStream(std::span<const std::byte> bytes, std::string name)
    : TStream(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                         static_cast<qsizetype>(bytes.size())),
              std::move(name)) {}

} // namespace toolkit
