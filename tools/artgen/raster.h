// An 8-bit RGB picture, and the step that turns a scene's colour function into one.
#pragma once

#include "colour.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace artgen {

struct RgbImage {
    int width = 0;
    int height = 0;
    // Rows top to bottom, three bytes (red, green, blue) per pixel.
    std::vector<std::uint8_t> pixels;
};

using Painter = std::function<Colour(int x, int y)>;

// Quantises with a faint fixed dither against banding in the long gradients, and keeps every
// channel away from 0 and 255 so no region turns pure black or white.
RgbImage render(int width, int height, const Painter& paint);

} // namespace artgen
