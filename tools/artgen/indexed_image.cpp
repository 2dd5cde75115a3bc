/*
 * Keeps a picture as one row-major array of inks. Reading, writing, pasting and enlarging all
 * reach it through offset(), so a coordinate outside the picture throws instead of touching a
 * wrong element.
 */
#include "indexed_image.h"

#include <stdexcept>
#include <string>

namespace artgen {

IndexedImage::IndexedImage(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("picture size must be positive, got " + std::to_string(width) +
                                    " x " + std::to_string(height));
    }
    // Both sides are widened before multiplying, as the product of two large ints could overflow
    // int.
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Ink::Black);
}

Ink IndexedImage::at(int x, int y) const {
    return pixels_[offset(x, y)];
}

void IndexedImage::set(int x, int y, Ink ink) {
    pixels_[offset(x, y)] = ink;
}

// Black is copied like any other ink, not treated as transparent. Nothing is clipped: an
// overhanging source throws at its first outside pixel, and the pixels copied before that stay.
void IndexedImage::paste(const IndexedImage& source, int left, int top) {
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            set(left + x, top + y, source.at(x, y));
        }
    }
}

IndexedImage enlarge(const IndexedImage& source, int factor) {
    if (factor <= 0) {
        throw std::invalid_argument("enlargement factor must be positive, got " +
                                    std::to_string(factor));
    }
    IndexedImage result(source.width() * factor, source.height() * factor);
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            // Integer division repeats each source pixel: with factor 3, x of 0 to 2 reads column
            // 0 and 3 to 5 reads column 1.
            result.set(x, y, source.at(x / factor, y / factor));
        }
    }
    return result;
}

std::size_t IndexedImage::offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") lies outside a " + std::to_string(width_) + " x " +
                                std::to_string(height_) + " picture");
    }
    // In a picture 10 wide, (3, 2) is element 2 * 10 + 3 = 23.
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)) +
           static_cast<std::size_t>(x);
}

} // namespace artgen
