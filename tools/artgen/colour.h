// Floating-point colour arithmetic the background scenes are painted with.
#pragma once

#include <algorithm>

namespace artgen {

// Channels run from 0 to 255 but are not clamped until the picture is quantised.
struct Colour {
    double red;
    double green;
    double blue;
};

constexpr Colour rgb(double red, double green, double blue) {
    return {.red = red, .green = green, .blue = blue};
}

constexpr Colour operator+(const Colour& a, const Colour& b) {
    return {.red = a.red + b.red, .green = a.green + b.green, .blue = a.blue + b.blue};
}

constexpr Colour operator*(const Colour& c, double k) {
    return {.red = c.red * k, .green = c.green * k, .blue = c.blue * k};
}

constexpr double clamp01(double t) {
    return std::clamp(t, 0.0, 1.0);
}

constexpr Colour mix(const Colour& a, const Colour& b, double t) {
    const double k = clamp01(t);
    return a * (1.0 - k) + b * k;
}

constexpr double smoothstep(double edge0, double edge1, double x) {
    const double t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

// Shifts brightness while keeping the hue, for texture that must not tint the scene.
constexpr Colour brighten(const Colour& c, double amount) {
    return c + Colour{.red = amount, .green = amount, .blue = amount};
}

} // namespace artgen
