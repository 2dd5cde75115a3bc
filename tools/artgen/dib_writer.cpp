/*
 * Turns a palette picture into the bytes of a 4-bit bitmap. Both encoders append to one vector in
 * a fixed order, header, colour table, pixel rows, and readers find each part by what the header
 * says of those before it. The icon form differs only in its header's height and size and in the
 * mask after the rows.
 */
#include "dib_writer.h"

#include "byte_sink.h"

#include <cstddef>

namespace artgen {
namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint16_t kBitsPerPixel = 4;
constexpr std::uint32_t kUncompressed = 0;
// Some readers scale by this; 3780 is the conventional 96 dots per inch.
constexpr std::int32_t kPixelsPerMetre = 3780;

// Rows are padded to whole 32-bit words.
constexpr std::size_t rowBytes(int width, int bitsPerPixel) {
    const auto bits = static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel);
    // A row of 35 pixels at 4 bits is 140 bits, which round up to 5 words, or 20 bytes.
    return (bits + 31) / 32 * 4;
}

void writeInfoHeader(ByteSink& sink, const IndexedImage& image, int heightField,
                     std::size_t imageBytes) {
    sink.u32(kInfoHeaderSize);
    sink.i32(image.width());
    sink.i32(heightField);
    sink.u16(1);
    sink.u16(kBitsPerPixel);
    sink.u32(kUncompressed);
    sink.u32(static_cast<std::uint32_t>(imageBytes));
    sink.i32(kPixelsPerMetre);
    sink.i32(kPixelsPerMetre);
    sink.u32(static_cast<std::uint32_t>(kStandardPalette.size()));
    // Zero important colours means that all of them matter.
    sink.u32(0);
}

void writeColourTable(ByteSink& sink) {
    for (const PaletteColour& colour : kStandardPalette) {
        // Table entries are stored blue first, with a reserved zero as the fourth byte.
        sink.u8(colour.blue);
        sink.u8(colour.green);
        sink.u8(colour.red);
        sink.u8(0);
    }
}

void writePixelRows(std::vector<std::uint8_t>& bytes, const IndexedImage& image) {
    const std::size_t stride = rowBytes(image.width(), kBitsPerPixel);
    // A positive height field means bottom-up rows, so the last row goes out first.
    for (int y = image.height() - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(stride, 0);
        for (int x = 0; x < image.width(); ++x) {
            const auto index = indexOf(image.at(x, y));
            const auto byte = static_cast<std::size_t>(x) / 2;
            // The left pixel of a pair takes the high four bits: indices 9 and 12 give 0x9C. The
            // row starts zeroed, so an odd width leaves the last low half zero.
            row[byte] |= (x % 2 == 0) ? static_cast<std::uint8_t>(index << 4U) : index;
        }
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
}

std::size_t colourRowsSize(const IndexedImage& image) {
    return rowBytes(image.width(), kBitsPerPixel) * static_cast<std::size_t>(image.height());
}

std::size_t maskSize(const IndexedImage& image) {
    return rowBytes(image.width(), 1) * static_cast<std::size_t>(image.height());
}

} // namespace

std::vector<std::uint8_t> encodeDib(const IndexedImage& image) {
    std::vector<std::uint8_t> bytes;
    ByteSink sink(bytes);
    writeInfoHeader(sink, image, image.height(), colourRowsSize(image));
    writeColourTable(sink);
    writePixelRows(bytes, image);
    return bytes;
}

std::vector<std::uint8_t> encodeIconDib(const IndexedImage& image) {
    std::vector<std::uint8_t> bytes;
    ByteSink sink(bytes);
    // A 32 by 32 icon states a height of 64 and a size of 640 bytes: 512 of colour and 128 of
    // mask.
    writeInfoHeader(sink, image, 2 * image.height(), colourRowsSize(image) + maskSize(image));
    writeColourTable(sink);
    writePixelRows(bytes, image);
    // A clear AND bit means "draw the colour pixel", so an all-zero mask is fully opaque.
    bytes.insert(bytes.end(), maskSize(image), 0);
    return bytes;
}

} // namespace artgen
