/*
 * Paints each pixel of a moonlit sky over two ridges from back to front: sky gradient, light band,
 * stars, halo and crescent, then the far and the near hills. The noise and the star list are built
 * once per call from fixed seeds, and the per-pixel lambda only reads them.
 */
#include "noise.h"
#include "scenes.h"

#include <cmath>
#include <vector>

namespace artgen {
namespace {

constexpr std::uint64_t kStarSeed = 0x57A125ULL;
constexpr std::uint32_t kNoiseSeed = 0x416E7U;
constexpr int kStarCount = 28;
constexpr double kHorizon = 300.0;
constexpr double kMoonX = 158.0;
constexpr double kMoonY = 66.0;
constexpr double kMoonRadius = 15.0;
// The crescent is what the disc leaves once this shadow disc is taken away.
constexpr double kShadowX = kMoonX + 7.0;
constexpr double kShadowY = kMoonY - 4.0;
constexpr double kShadowRadius = 14.0;

constexpr Colour kZenith = rgb(50, 56, 90);
constexpr Colour kLowSky = rgb(98, 96, 126);
constexpr Colour kHaze = rgb(76, 80, 112);
constexpr Colour kStar = rgb(224, 222, 204);
constexpr Colour kMoon = rgb(208, 202, 174);
constexpr Colour kMoonHalo = rgb(118, 120, 150);
constexpr Colour kFarHills = rgb(74, 78, 102);
constexpr Colour kHills = rgb(58, 64, 80);

struct Star {
    double x;
    double y;
    double radius;
    double brightness;
};

std::vector<Star> placeStars() {
    Sequence sequence(kStarSeed);
    std::vector<Star> stars;
    while (static_cast<int>(stars.size()) < kStarCount) {
        // Braced initialisers run left to right, so every try draws x, y, radius and brightness in
        // that order. Reordering the fields would rearrange the whole sky.
        const Star star{.x = sequence.uniform(4.0, kShownWidth + 24.0),
                        .y = sequence.uniform(4.0, 250.0),
                        .radius = sequence.uniform(0.45, 0.95),
                        .brightness = sequence.uniform(0.35, 1.0)};
        // A star within 32 pixels of the moon's centre is dropped after using its four draws, and
        // the loop tries again until 28 are kept.
        if (std::hypot(star.x - kMoonX, star.y - kMoonY) > 32.0) {
            stars.push_back(star);
        }
    }
    return stars;
}

Colour sky(const ValueNoise& noise, const std::vector<Star>& stars, int x, int y) {
    Colour c = mix(kZenith, kLowSky, std::pow(clamp01(y / kHorizon), 1.8));
    // A faint diagonal drift of light, the suggestion of a galaxy rather than a picture of one.
    const double across = (x - 0.55 * y + 120.0) / 70.0;
    // The band peaks where across is 0, along x = 0.55 * y - 120, for example x = 45 at y = 300.
    const double drift = std::exp(-across * across) * noise.fractal(x / 30.0, y / 30.0, 4);
    c = mix(c, kHaze, 0.6 * drift);
    for (const Star& star : stars) {
        const double d2 = std::pow(x - star.x, 2.0) + std::pow(y - star.y, 2.0);
        c = mix(c, kStar, star.brightness * std::exp(-d2 / (2.0 * star.radius * star.radius)));
    }
    const double moon = std::hypot(x - kMoonX, y - kMoonY);
    c = mix(c, kMoonHalo, 0.35 * std::exp(-moon / 26.0));
    // Lit means inside the moon disc and outside the shadow disc. The moon's own centre lies about
    // 8.1 from the shadow centre, well under 13.3, so it stays dark.
    const double lit = smoothstep(kMoonRadius + 0.7, kMoonRadius - 0.7, moon) *
                       smoothstep(kShadowRadius - 0.7, kShadowRadius + 0.7,
                                  std::hypot(x - kShadowX, y - kShadowY));
    return mix(c, kMoon, lit);
}

} // namespace

RgbImage paintStarryNight(int width, int height) {
    const ValueNoise noise(kNoiseSeed);
    const std::vector<Star> stars = placeStars();
    return render(width, height, [&](int x, int y) {
        const double texture = (noise.fractal(x / 10.0, y / 10.0, 3) - 0.5) * 10.0;
        // A fixed second coordinate makes the ridge depend on x alone. Noise of 0.5 puts it at 300
        // - 12 - 6 = 282, where row 281 gets no cover, row 282 half and row 283 full.
        const double farRidge = kHorizon - 12.0 - (30.0 * (noise.fractal(x / 45.0, 2.9, 3) - 0.3));
        const double nearRidge = kHorizon - (22.0 * (noise.fractal(x / 60.0, 7.7, 3) - 0.3));
        // Partial cover smooths both ridge lines against what lies behind them.
        Colour c = sky(noise, stars, x, y);
        c = mix(c, brighten(kFarHills, 0.5 * texture), clamp01(y + 0.5 - farRidge));
        return mix(c, brighten(kHills, texture), clamp01(y + 0.5 - nearRidge));
    });
}

} // namespace artgen
