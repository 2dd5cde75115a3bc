// Deterministic randomness for the scenes: a fixed-seed generator and smooth value noise.
#pragma once

#include <cstdint>

namespace artgen {

// SplitMix64: tiny, well mixed and identical on every platform, unlike std::*_distribution.
class Sequence {
public:
    explicit Sequence(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    // Uniform in [low, high).
    double uniform(double low, double high);

private:
    std::uint64_t state_;
};

// A repeatable pseudo-random value in [0, 1) for an integer lattice point.
double latticeValue(int x, int y, std::uint32_t seed);

class ValueNoise {
public:
    explicit ValueNoise(std::uint32_t seed) : seed_(seed) {}

    // Smoothly interpolated lattice values, in [0, 1).
    [[nodiscard]] double at(double x, double y) const;
    // Octaves of at() at doubling frequency and halving weight, still in [0, 1).
    [[nodiscard]] double fractal(double x, double y, int octaves) const;

private:
    std::uint32_t seed_;
};

} // namespace artgen
