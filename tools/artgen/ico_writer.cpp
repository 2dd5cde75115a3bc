/*
 * Builds an icon file that holds a single image: the directory header, one entry, then the bitmap
 * from encodeIconDib. The bitmap is encoded first, because the entry ahead of it has to state its
 * length.
 */
#include "ico_writer.h"

#include "byte_sink.h"
#include "dib_writer.h"

#include <stdexcept>

namespace artgen {
namespace {

constexpr std::uint16_t kIconType = 1;
constexpr std::uint32_t kDirectorySize = 6;
constexpr std::uint32_t kEntrySize = 16;
constexpr std::uint8_t kColourCount = 16;
constexpr std::uint16_t kBitsPerPixel = 4;
// The directory's byte fields cannot describe anything larger; 0 would mean 256.
constexpr int kLargestListedSize = 255;

} // namespace

std::vector<std::uint8_t> encodeIco(const IndexedImage& image) {
    if (image.width() > kLargestListedSize || image.height() > kLargestListedSize) {
        throw std::invalid_argument("icon images larger than 255 pixels are not supported");
    }
    const std::vector<std::uint8_t> body = encodeIconDib(image);

    std::vector<std::uint8_t> bytes;
    ByteSink sink(bytes);
    sink.u16(0);
    sink.u16(kIconType);
    sink.u16(1);

    sink.u8(static_cast<std::uint8_t>(image.width()));
    sink.u8(static_cast<std::uint8_t>(image.height()));
    sink.u8(kColourCount);
    sink.u8(0);
    sink.u16(1);
    sink.u16(kBitsPerPixel);
    sink.u32(static_cast<std::uint32_t>(body.size()));
    // The offset of the image from the start of the file, 6 + 16 = 22, which is right only while
    // exactly one entry is written before it.
    sink.u32(kDirectorySize + kEntrySize);

    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

} // namespace artgen
