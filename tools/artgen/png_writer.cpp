#include "png_writer.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstddef>
#include <stdexcept>

namespace artgen {
namespace {

constexpr int kBitDepth = 4;

// Everything libpng allocates, released on every path, the error path included.
struct PngWrite {
    png_structp png{png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr)};
    png_infop info{png != nullptr ? png_create_info_struct(png) : nullptr};

    PngWrite() = default;
    PngWrite(const PngWrite&) = delete;
    PngWrite& operator=(const PngWrite&) = delete;
    ~PngWrite() { png_destroy_write_struct(&png, &info); }
};

extern "C" void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    try {
        bytes->insert(bytes->end(), data, data + length);
    } catch (...) {
        png_error(png, "out of memory");
    }
}

extern "C" void flushNothing(png_structp /*png*/) {}

// libpng reports an error by longjmp back here: no object with a destructor may be created in
// this function, since the jump would skip it. `rows` holds one palette index a byte.
bool write(const PngWrite& w, const IndexedImage& image, const png_color* palette, png_bytep* rows,
           std::vector<std::uint8_t>& bytes) {
    if (setjmp(png_jmpbuf(w.png)) != 0) {
        return false;
    }
    png_set_write_fn(w.png, &bytes, appendBytes, flushNothing);
    png_set_IHDR(w.png, w.info, static_cast<png_uint_32>(image.width()),
                 static_cast<png_uint_32>(image.height()), kBitDepth, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(w.png, w.info, palette, static_cast<int>(kStandardPalette.size()));
    // Fixed choices, so that the bytes follow from the picture (and the zlib in use) alone.
    png_set_filter(w.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(w.png, 9);
    png_write_info(w.png, w.info);
    // The rows give one index a byte; libpng packs two to a byte, the left one in the high half.
    png_set_packing(w.png);
    png_write_image(w.png, rows);
    png_write_end(w.png, nullptr);
    return true;
}

} // namespace

std::vector<std::uint8_t> encodePng(const IndexedImage& image) {
    std::array<png_color, kStandardPalette.size()> palette{};
    for (std::size_t i = 0; i < palette.size(); ++i) {
        palette[i] = {.red = kStandardPalette[i].red,
                      .green = kStandardPalette[i].green,
                      .blue = kStandardPalette[i].blue};
    }
    const auto width = static_cast<std::size_t>(image.width());
    const auto height = static_cast<std::size_t>(image.height());
    std::vector<std::uint8_t> indices(width * height);
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < image.height(); ++y) {
        png_bytep row = indices.data() + (static_cast<std::size_t>(y) * width);
        for (int x = 0; x < image.width(); ++x) {
            row[x] = indexOf(image.at(x, y));
        }
        rows[static_cast<std::size_t>(y)] = row;
    }

    const PngWrite w;
    if (w.png == nullptr || w.info == nullptr) {
        throw std::runtime_error("libpng cannot start a PNG");
    }
    std::vector<std::uint8_t> bytes;
    if (!write(w, image, palette.data(), rows.data(), bytes)) {
        throw std::runtime_error("libpng cannot write a PNG of the icon");
    }
    return bytes;
}

} // namespace artgen
