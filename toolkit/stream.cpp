#include "stream.h"

#include <algorithm>
#include <cstring>

namespace vcl {

std::vector<std::byte> TStream::ReadRest() {
    std::vector<std::byte> bytes(Size() - std::min(Position(), Size()));
    bytes.resize(Read(bytes.data(), bytes.size()));
    return bytes;
}

TMemoryStream::TMemoryStream(std::span<const std::byte> bytes, std::string name)
    : bytes_(bytes.begin(), bytes.end()), name_(std::move(name)) {}

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
    const std::size_t n = std::min(count, bytes_.size() - position_);
    if (n > 0) {
        std::memcpy(buffer, bytes_.data() + position_, n);
    }
    position_ += n;
    return n;
}

} // namespace vcl
