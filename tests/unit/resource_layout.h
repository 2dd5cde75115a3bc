// Readers of the byte layouts that the pictures are stored in: integers, a 4-bit DIB and its
// palette, for the tests of the resources' formats; and the backgrounds' listed sizes.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zuka::test::layout {

// A background picture and the size it is listed at.
struct BackgroundCase {
    const char* resource;
    int width;
    int height;
};

inline void PrintTo(const BackgroundCase& c, std::ostream* os) {
    *os << c.resource;
}

inline const BackgroundCase Backgrounds[] = {
    {.resource = "JPEG1", .width = 276, .height = 505},
    {.resource = "JPEG2", .width = 270, .height = 424},
    {.resource = "JPEG3", .width = 235, .height = 379},
    {.resource = "JPEG4", .width = 258, .height = 372},
    {.resource = "JPEG5", .width = 264, .height = 447},
};

using TBytes = std::vector<std::uint8_t>;

inline int byteAt(const TBytes& data, std::size_t offset) {
    if (offset >= data.size()) {
        throw std::out_of_range("read past the end of the data at offset " +
                                std::to_string(offset));
    }
    return data[offset];
}

inline int be16(const TBytes& data, std::size_t offset) {
    return (byteAt(data, offset) << 8) | byteAt(data, offset + 1);
}

inline int le16(const TBytes& data, std::size_t offset) {
    return byteAt(data, offset) | (byteAt(data, offset + 1) << 8);
}

inline std::uint32_t le32(const TBytes& data, std::size_t offset) {
    return static_cast<std::uint32_t>(le16(data, offset)) |
           (static_cast<std::uint32_t>(le16(data, offset + 2)) << 16U);
}

inline std::int32_t le32s(const TBytes& data, std::size_t offset) {
    return static_cast<std::int32_t>(le32(data, offset));
}

// The standard 16-colour palette, 0xRRGGBB, in index order.
constexpr std::array<std::uint32_t, 16> kStandardPalette{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
    0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

constexpr int kBlack = 0;
constexpr int kNavy = 4;
constexpr int kPurple = 5;
constexpr int kRed = 9;
constexpr int kLime = 10;
constexpr int kYellow = 11;
constexpr int kBlue = 12;
constexpr int kFuchsia = 13;

constexpr std::size_t kInfoHeaderSize = 40;

// A 4-bit DIB at some offset in the data (shared, not copied), with its colour rows read top-down.
struct Dib {
    TBytes data;
    std::size_t offset;
    int rows;

    [[nodiscard]] std::uint32_t headerSize() const { return le32(data, offset); }
    [[nodiscard]] std::int32_t width() const { return le32s(data, offset + 4); }
    [[nodiscard]] std::int32_t heightField() const { return le32s(data, offset + 8); }
    [[nodiscard]] int planes() const { return le16(data, offset + 12); }
    [[nodiscard]] int bitCount() const { return le16(data, offset + 14); }
    [[nodiscard]] std::uint32_t compression() const { return le32(data, offset + 16); }
    [[nodiscard]] std::uint32_t sizeImage() const { return le32(data, offset + 20); }
    [[nodiscard]] std::int32_t xPelsPerMeter() const { return le32s(data, offset + 24); }
    [[nodiscard]] std::int32_t yPelsPerMeter() const { return le32s(data, offset + 28); }
    [[nodiscard]] std::uint32_t clrUsed() const { return le32(data, offset + 32); }
    [[nodiscard]] std::uint32_t clrImportant() const { return le32(data, offset + 36); }

    // 0xRRGGBB from the B, G, R, reserved quad.
    [[nodiscard]] std::uint32_t paletteEntry(int index) const {
        const std::size_t at = offset + kInfoHeaderSize + (4 * static_cast<std::size_t>(index));
        return static_cast<std::uint32_t>((byteAt(data, at + 2) << 16) |
                                          (byteAt(data, at + 1) << 8) | byteAt(data, at));
    }
    [[nodiscard]] int paletteReserved(int index) const {
        return byteAt(data, offset + kInfoHeaderSize + (4 * static_cast<std::size_t>(index)) + 3);
    }

    [[nodiscard]] std::size_t stride() const {
        return (static_cast<std::size_t>(width()) * 4 + 31) / 32 * 4;
    }
    [[nodiscard]] std::size_t pixelsOffset() const {
        return offset + kInfoHeaderSize + (std::size_t{16} * 4);
    }
    [[nodiscard]] std::size_t rowOffset(int y) const {
        return pixelsOffset() + (static_cast<std::size_t>(rows - 1 - y) * stride());
    }

    // y counts from the top of the picture.
    [[nodiscard]] int index(int x, int y) const {
        const int byte = byteAt(data, rowOffset(y) + (static_cast<std::size_t>(x) / 2));
        return (x % 2 == 0) ? byte >> 4 : byte & 0x0F;
    }

    // The nibbles past the last pixel of each row, which must be zero.
    [[nodiscard]] bool paddingIsClear() const {
        const int rowNibbles = static_cast<int>(stride()) * 2;
        for (int y = 0; y < rows; ++y) {
            for (int x = width(); x < rowNibbles; ++x) {
                if (index(x, y) != 0) {
                    return false;
                }
            }
        }
        return true;
    }
};

inline void expectStandardPalette(const Dib& dib) {
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(dib.paletteEntry(i), kStandardPalette[static_cast<std::size_t>(i)])
            << "palette entry " << i;
        EXPECT_EQ(dib.paletteReserved(i), 0) << "palette entry " << i;
    }
}

} // namespace zuka::test::layout
