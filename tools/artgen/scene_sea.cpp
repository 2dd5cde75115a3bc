/*
 * Paints a hazy sky with a low sun and an island above the horizon, and rippled water below it.
 * Each pixel takes one of two paths by its row: water is finished on its own, while the rows above
 * mix the island over the sky.
 */
#include "noise.h"
#include "scenes.h"

#include <cmath>

namespace artgen {
namespace {

constexpr std::uint32_t kSeed = 0x5EA5U;
constexpr double kHorizon = 150.0;
constexpr double kSunX = 62.0;
constexpr double kSunY = 96.0;
constexpr double kSunRadius = 13.0;

constexpr Colour kHighSky = rgb(104, 124, 148);
constexpr Colour kHaze = rgb(174, 176, 174);
constexpr Colour kVeil = rgb(184, 184, 182);
constexpr Colour kSun = rgb(212, 204, 180);
constexpr Colour kIsland = rgb(110, 118, 130);
constexpr Colour kFarWater = rgb(128, 144, 152);
constexpr Colour kNearWater = rgb(58, 88, 104);
constexpr Colour kGlitter = rgb(190, 188, 172);

Colour sky(const ValueNoise& noise, int x, int y) {
    Colour c = mix(kHighSky, kHaze, std::pow(clamp01(y / kHorizon), 1.4));
    // Dividing x by 130 but y by 28 stretches the noise sideways, so the veil forms flat streaks.
    const double veil = noise.fractal(x / 130.0, y / 28.0, 4);
    c = mix(c, kVeil, 0.45 * smoothstep(0.5, 0.75, veil));
    const double d = std::hypot(x - kSunX, y - kSunY);
    c = mix(c, kSun, 0.35 * std::exp(-d / 38.0));
    return mix(c, kSun, smoothstep(kSunRadius + 1.0, kSunRadius - 1.0, d));
}

double islandTop(const ValueNoise& noise, int x) {
    // The hump rises from x = 118 to 150, holds to 172 and is gone by 214. Where it is 0 the top
    // equals the horizon, so row 149 gets a cover of -0.5, clamped to none.
    const double hump = smoothstep(118.0, 150.0, x) * (1.0 - smoothstep(172.0, 214.0, x));
    return kHorizon - (hump * (7.0 + 9.0 * noise.fractal(x / 16.0, 3.5, 3)));
}

Colour water(const ValueNoise& noise, int x, int y) {
    // Here t is 0 at the horizon and 1 at row 360. Callers must not pass rows above the horizon: a
    // negative t shrinks size, which is a divisor below.
    const double t = (y - kHorizon) / (kShownHeight - kHorizon);
    Colour c = mix(kFarWater, kNearWater, std::pow(clamp01(t), 0.8));
    // Ripples grow as they come closer, which sells the perspective.
    const double size = 0.35 + (1.6 * t);
    const double ripple = noise.fractal(x / (60.0 * size), y / (2.6 * size), 4);
    c = brighten(c, (ripple - 0.5) * 30.0);
    const double path = std::exp(-std::pow((x - kSunX) / (9.0 + 34.0 * t), 2.0));
    // Reusing the ripple value puts glints on the bright crests. The path they follow widens from
    // 9 at the horizon to 43 at t = 1.
    const double sparkle = smoothstep(0.56, 0.72, ripple) * path * (1.0 - 0.5 * t);
    return mix(c, kGlitter, 0.7 * sparkle);
}

} // namespace

RgbImage paintQuietSea(int width, int height) {
    const ValueNoise noise(kSeed);
    return render(width, height, [&](int x, int y) {
        if (y >= kHorizon) {
            return water(noise, x, y);
        }
        // Partial cover smooths the island's outline against the sky.
        const double cover = clamp01(y + 0.5 - islandTop(noise, x));
        const Colour island = brighten(kIsland, (noise.fractal(x / 6.0, y / 6.0, 2) - 0.5) * 8.0);
        return mix(sky(noise, x, y), island, cover);
    });
}

} // namespace artgen
