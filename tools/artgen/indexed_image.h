// A small raster of 4-bit palette indices, the form block pictures and the icon are drawn in.
#pragma once

#include "palette.h"

#include <vector>

namespace artgen {

class IndexedImage {
public:
    // Starts all black, so anything not drawn becomes the surround.
    IndexedImage(int width, int height);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

    // Coordinates run from the top-left corner, y downwards.
    [[nodiscard]] Ink at(int x, int y) const;
    void set(int x, int y, Ink ink);

    void paste(const IndexedImage& source, int left, int top);

private:
    [[nodiscard]] std::size_t offset(int x, int y) const;

    int width_;
    int height_;
    std::vector<Ink> pixels_;
};

// Each pixel becomes a factor x factor square, so small pixel art stays crisp at larger sizes.
IndexedImage enlarge(const IndexedImage& source, int factor);

} // namespace artgen
