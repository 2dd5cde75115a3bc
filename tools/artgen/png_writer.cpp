#include "png_writer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace artgen {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kBitDepth = 4;
constexpr std::uint8_t kPaletteColourType = 3;
constexpr std::uint8_t kNoFilter = 0;
// A stored deflate block holds at most this many bytes.
constexpr std::size_t kStoredBlockLimit = 65535;

constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < table.size(); ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1U) : c >> 1U;
        }
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t c = 0xFFFFFFFFU;
    for (std::size_t i = 0; i < size; ++i) {
        c = kCrcTable[(c ^ data[i]) & 0xFFU] ^ (c >> 8U);
    }
    return c ^ 0xFFFFFFFFU;
}

std::uint32_t adler32(const std::vector<std::uint8_t>& data) {
    constexpr std::uint32_t kModulus = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : data) {
        a = (a + byte) % kModulus;
        b = (b + a) % kModulus;
    }
    return (b << 16U) | a;
}

// PNG's multi-byte fields are big-endian, unlike the bitmap containers' ByteSink.
void putU32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>((value >> static_cast<unsigned>(shift)) & 0xFFU));
    }
}

void putChunk(std::vector<std::uint8_t>& bytes, std::string_view type,
              const std::vector<std::uint8_t>& data) {
    putU32(bytes, static_cast<std::uint32_t>(data.size()));
    const std::size_t crcStart = bytes.size();
    bytes.insert(bytes.end(), type.begin(), type.end());
    bytes.insert(bytes.end(), data.begin(), data.end());
    putU32(bytes, crc32(bytes.data() + crcStart, bytes.size() - crcStart));
}

std::vector<std::uint8_t> header(const IndexedImage& image) {
    std::vector<std::uint8_t> data;
    putU32(data, static_cast<std::uint32_t>(image.width()));
    putU32(data, static_cast<std::uint32_t>(image.height()));
    data.push_back(kBitDepth);
    data.push_back(kPaletteColourType);
    data.push_back(0); // deflate, the only compression method
    data.push_back(0); // adaptive filtering, the only filter method
    data.push_back(0); // not interlaced
    return data;
}

std::vector<std::uint8_t> palette() {
    std::vector<std::uint8_t> data;
    for (const PaletteColour& colour : kStandardPalette) {
        data.push_back(colour.red);
        data.push_back(colour.green);
        data.push_back(colour.blue);
    }
    return data;
}

// Each row starts with its filter type; two pixels share a byte, the left one in the high half.
std::vector<std::uint8_t> scanlines(const IndexedImage& image) {
    const auto rowBytes = (static_cast<std::size_t>(image.width()) + 1) / 2;
    std::vector<std::uint8_t> data;
    for (int y = 0; y < image.height(); ++y) {
        data.push_back(kNoFilter);
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < image.width(); ++x) {
            const auto index = indexOf(image.at(x, y));
            row[static_cast<std::size_t>(x) / 2] |=
                (x % 2 == 0) ? static_cast<std::uint8_t>(index << 4U) : index;
        }
        data.insert(data.end(), row.begin(), row.end());
    }
    return data;
}

// Stored (uncompressed) deflate blocks: icons are a few kilobytes at most, and this keeps the
// bytes fixed by the picture alone rather than by whichever zlib version is installed.
std::vector<std::uint8_t> zlibStored(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> data{0x78, 0x01};
    std::size_t offset = 0;
    do {
        const std::size_t length = std::min(kStoredBlockLimit, raw.size() - offset);
        const bool last = offset + length == raw.size();
        data.push_back(last ? 1 : 0);
        const auto len = static_cast<std::uint16_t>(length);
        const auto nlen = static_cast<std::uint16_t>(~len);
        data.push_back(static_cast<std::uint8_t>(len & 0xFFU));
        data.push_back(static_cast<std::uint8_t>(len >> 8U));
        data.push_back(static_cast<std::uint8_t>(nlen & 0xFFU));
        data.push_back(static_cast<std::uint8_t>(nlen >> 8U));
        const auto first = raw.begin() + static_cast<std::ptrdiff_t>(offset);
        data.insert(data.end(), first, first + static_cast<std::ptrdiff_t>(length));
        offset += length;
    } while (offset < raw.size());
    putU32(data, adler32(raw));
    return data;
}

} // namespace

std::vector<std::uint8_t> encodePng(const IndexedImage& image) {
    std::vector<std::uint8_t> bytes(kSignature.begin(), kSignature.end());
    putChunk(bytes, "IHDR", header(image));
    putChunk(bytes, "PLTE", palette());
    putChunk(bytes, "IDAT", zlibStored(scanlines(image)));
    putChunk(bytes, "IEND", {});
    return bytes;
}

} // namespace artgen
