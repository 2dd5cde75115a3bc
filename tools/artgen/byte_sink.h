// Little-endian field writers shared by the bitmap and icon encoders.
#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

class ByteSink {
public:
    explicit ByteSink(std::vector<std::uint8_t>& bytes) : bytes_(&bytes) {}

    void u8(std::uint8_t value) { bytes_->push_back(value); }
    void u16(std::uint16_t value) {
        u8(static_cast<std::uint8_t>(value & 0xFFU));
        u8(static_cast<std::uint8_t>(value >> 8U));
    }
    void u32(std::uint32_t value) {
        u16(static_cast<std::uint16_t>(value & 0xFFFFU));
        u16(static_cast<std::uint16_t>(value >> 16U));
    }
    void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }

private:
    // A pointer rather than a reference, so that a sink can be assigned like any value.
    std::vector<std::uint8_t>* bytes_;
};

} // namespace artgen
