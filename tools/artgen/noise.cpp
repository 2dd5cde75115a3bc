/*
 * Makes repeatable numbers in two ways. Sequence advances its state with each draw, so results
 * depend on the order of calls; latticeValue() hashes only coordinates and seed, so pixels can be
 * visited in any order. ValueNoise blends the hashed values at the four lattice corners around a
 * point, and fractal() sums that blend at several scales.
 */
#include "noise.h"

#include <cmath>

namespace artgen {
namespace {

constexpr double kTwoTo53 = 9007199254740992.0;
constexpr double kTwoTo32 = 4294967296.0;

std::uint32_t mix32(std::uint32_t h) {
    h ^= h >> 16U;
    h *= 0x7FEB352DU;
    h ^= h >> 15U;
    h *= 0x846CA68BU;
    h ^= h >> 16U;
    return h;
}

// The slope is zero at 0 and 1, so neighbouring cells meet without a visible crease.
double fade(double t) {
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

double lerp(double a, double b, double t) {
    return a + ((b - a) * t);
}

} // namespace

std::uint64_t Sequence::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

double Sequence::uniform(double low, double high) {
    // Dropping 11 bits leaves 53, which a double holds exactly, so unit stays below 1.
    const double unit = static_cast<double>(next() >> 11U) / kTwoTo53;
    return low + ((high - low) * unit);
}

double latticeValue(int x, int y, std::uint32_t seed) {
    const std::uint32_t h = mix32((static_cast<std::uint32_t>(x) * 0x8DA6B343U) ^
                                  mix32((static_cast<std::uint32_t>(y) * 0xD8163841U) ^ seed));
    return static_cast<double>(h) / kTwoTo32;
}

double ValueNoise::at(double x, double y) const {
    // Floor, unlike a plain cast, also works left of zero: -0.25 gives cell -1 and fraction 0.75.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = fade(x - fx);
    const double ty = fade(y - fy);
    const double top = lerp(latticeValue(ix, iy, seed_), latticeValue(ix + 1, iy, seed_), tx);
    const double bottom =
        lerp(latticeValue(ix, iy + 1, seed_), latticeValue(ix + 1, iy + 1, seed_), tx);
    return lerp(top, bottom, ty);
}

double ValueNoise::fractal(double x, double y, int octaves) const {
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    double scale = 1.0;
    for (int octave = 0; octave < octaves; ++octave) {
        // Offsetting each octave keeps the lattice corners of different octaves from lining up.
        sum += weight * at((x * scale) + (octave * 17.31), (y * scale) - (octave * 9.73));
        total += weight;
        weight *= 0.5;
        scale *= 2.0;
    }
    // Dividing by the summed weights, 1.75 for three octaves, restores the range of at(). At least
    // one octave is needed, or this is 0 / 0.
    return sum / total;
}

} // namespace artgen
