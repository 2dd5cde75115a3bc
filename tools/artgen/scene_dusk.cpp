#include "noise.h"
#include "scenes.h"

#include <array>
#include <cmath>

namespace artgen {
namespace {

constexpr std::uint32_t kSeed = 0xD05CU;
constexpr double kHorizon = 0.64 * kShownHeight;

constexpr Colour kZenith = rgb(72, 80, 116);
constexpr Colour kMidSky = rgb(124, 106, 140);
constexpr Colour kLowSky = rgb(188, 144, 128);
constexpr Colour kSunGlow = rgb(210, 170, 138);
constexpr Colour kCloud = rgb(150, 116, 138);
constexpr Colour kValleyShade = rgb(64, 72, 78);

struct Ridge {
    double base;
    double amplitude;
    double wavelength;
    Colour colour;
};

// Far to near: each range is darker and less hazy than the one behind it.
constexpr std::array<Ridge, 3> kRidges{{
    {.base = 202.0, .amplitude = 30.0, .wavelength = 95.0, .colour = rgb(122, 102, 132)},
    {.base = 244.0, .amplitude = 34.0, .wavelength = 70.0, .colour = rgb(98, 90, 114)},
    {.base = 290.0, .amplitude = 38.0, .wavelength = 56.0, .colour = rgb(76, 84, 90)},
}};

Colour sky(const ValueNoise& noise, int x, int y) {
    const double t = clamp01(y / kHorizon);
    Colour c = t < 0.55 ? mix(kZenith, kMidSky, smoothstep(0.0, 0.55, t))
                        : mix(kMidSky, kLowSky, smoothstep(0.55, 1.0, t));
    const double dx = x - 150.0;
    const double dy = (y - (kHorizon - 12.0)) * 1.6;
    c = mix(c, kSunGlow, 0.5 * std::exp(-((dx * dx) + (dy * dy)) / (2.0 * 58.0 * 58.0)));
    // Long thin streaks, kept to the middle of the sky so the horizon stays clear.
    const double streak = noise.fractal(x / 110.0, y / 15.0, 4);
    const double band = smoothstep(0.55, 0.7, streak) * smoothstep(25.0, 70.0, y) *
                        (1.0 - smoothstep(kHorizon - 80.0, kHorizon - 35.0, y));
    return mix(c, kCloud, 0.4 * band);
}

double ridgeLine(const ValueNoise& noise, std::size_t layer, double x) {
    const Ridge& ridge = kRidges[layer];
    const double n = noise.fractal((x / ridge.wavelength) + (31.7 * static_cast<double>(layer)),
                                   5.3 * static_cast<double>(layer), 3);
    return ridge.base - (ridge.amplitude * (n - 0.5) * 2.0);
}

Colour hill(const ValueNoise& noise, std::size_t layer, double depth, int x, int y) {
    const Ridge& ridge = kRidges[layer];
    // The low sun catches the crests, the farther ones most, as they face it across less haze.
    const double rim = 0.2 * (1.0 - static_cast<double>(layer) / kRidges.size());
    Colour c = mix(ridge.colour, kSunGlow, rim * std::exp(-std::max(depth, 0.0) / 3.0));
    c = mix(c, kValleyShade, 0.5 * smoothstep(0.0, 160.0, depth));
    const double grain =
        noise.fractal((x / 14.0) + (50.0 * static_cast<double>(layer)), y / 14.0, 3) - 0.5;
    return brighten(c, grain * 12.0);
}

} // namespace

RgbImage paintDuskHills(int width, int height) {
    const ValueNoise noise(kSeed);
    return render(width, height, [&](int x, int y) {
        Colour c = sky(noise, x, y);
        // Far to near, each range covering the last; partial cover smooths the crest line.
        for (std::size_t layer = 0; layer < kRidges.size(); ++layer) {
            const double top = ridgeLine(noise, layer, x);
            const double cover = clamp01(y + 0.5 - top);
            if (cover > 0.0) {
                c = mix(c, hill(noise, layer, y - top, x, y), cover);
            }
        }
        return c;
    });
}

} // namespace artgen
