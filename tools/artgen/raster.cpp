/*
 * Calls the painter once per pixel, row by row, and rounds each colour to bytes with a dither that
 * depends only on the pixel's position.
 */
#include "raster.h"

#include "noise.h"

#include <cmath>
#include <stdexcept>

namespace artgen {
namespace {

constexpr double kDarkest = 24.0;
constexpr double kLightest = 232.0;
constexpr std::uint32_t kDitherSeed = 0x0D17E5U;

std::uint8_t quantise(double channel, double dither) {
    // Clamping after the dither keeps it from pushing a channel past the limits.
    return static_cast<std::uint8_t>(
        std::lround(std::clamp(channel + dither, kDarkest, kLightest)));
}

} // namespace

RgbImage render(int width, int height, const Painter& paint) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("scene size must be positive");
    }
    RgbImage image{.width = width, .height = height, .pixels = {}};
    image.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Colour c = paint(x, y);
            // Centred on zero, so average brightness holds: a channel of 100.3 becomes 101 where
            // the dither reaches 0.2, about 30% of pixels, and 100 elsewhere.
            const double dither = latticeValue(x, y, kDitherSeed) - 0.5;
            image.pixels.push_back(quantise(c.red, dither));
            image.pixels.push_back(quantise(c.green, dither));
            image.pixels.push_back(quantise(c.blue, dither));
        }
    }
    return image;
}

} // namespace artgen
