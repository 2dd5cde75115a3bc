// Readable byte streams: the base that picture loaders read from, and one over bytes in memory.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "types.h"

namespace vcl {

class TStream : public TObject {
public:
    // Copies up to count bytes from the current position and returns how many were copied.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    [[nodiscard]] virtual std::size_t Size() const = 0;
    [[nodiscard]] virtual std::size_t Position() const = 0;
    // What the bytes are, for error messages ("JPEG resource JPEG1").
    [[nodiscard]] virtual std::string Name() const = 0;

    // The bytes from the current position to the end; the position moves to the end.
    std::vector<std::byte> ReadRest();
};

// A stream over bytes that it owns.
class TMemoryStream : public TStream {
public:
    TMemoryStream(std::span<const std::byte> bytes, std::string name);

    std::size_t Read(void* buffer, std::size_t count) override;
    [[nodiscard]] std::size_t Size() const override { return bytes_.size(); }
    [[nodiscard]] std::size_t Position() const override { return position_; }
    [[nodiscard]] std::string Name() const override { return name_; }

private:
    std::vector<std::byte> bytes_;
    std::size_t position_{};
    std::string name_;
};

} // namespace vcl
