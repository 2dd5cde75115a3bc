/*
 * Paints rippled sand with a few pebbles on it. The pebbles are scattered once per call from a
 * fixed seed; then each pixel gets its sand colour first, and that colour is passed through the
 * pebble list, which may darken or replace it.
 */
#include "noise.h"
#include "scenes.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace artgen {
namespace {

constexpr std::uint64_t kPebbleSeed = 0x9EBB1EULL;
constexpr std::uint32_t kNoiseSeed = 0x5A2DU;
constexpr std::uint32_t kGrainSeed = 0x62A1U;
constexpr int kPebbleCount = 7;
constexpr double kRippleSpacing = 12.0;

constexpr Colour kSandShadow = rgb(138, 116, 92);
constexpr Colour kSandLight = rgb(194, 172, 138);
constexpr Colour kStoneDark = rgb(104, 100, 96);
constexpr Colour kStoneLight = rgb(166, 160, 150);

struct Pebble {
    double x;
    double y;
    double radiusX;
    double radiusY;
};

std::vector<Pebble> scatterPebbles() {
    Sequence sequence(kPebbleSeed);
    std::vector<Pebble> pebbles;
    for (int i = 0; i < kPebbleCount; ++i) {
        // The radius is drawn first and on its own because both axes use it. The vertical axis is
        // 0.6 to 0.85 of it, so pebbles lie flat.
        const double radius = sequence.uniform(3.0, 7.0);
        pebbles.push_back({sequence.uniform(15.0, kShownWidth - 10.0),
                           sequence.uniform(20.0, kShownHeight - 15.0), radius,
                           radius * sequence.uniform(0.6, 0.85)});
    }
    return pebbles;
}

Colour sand(const ValueNoise& noise, int x, int y) {
    const double warp = 22.0 * noise.fractal(x / 60.0, y / 60.0, 3);
    // One ripple passes whenever the bracketed sum grows by 12, so crests repeat about every 13.3
    // pixels straight down. The warp bends them out of straight lines.
    const double phase = 2.0 * std::numbers::pi * (0.9 * y + 0.25 * x + warp) / kRippleSpacing;
    // A steep lee face and a long gentle slope, like wind-laid ripples.
    const double ripple = 0.5 + (0.36 * (std::sin(phase) + 0.35 * std::sin(2.0 * phase)));
    const double drift = noise.fractal((x / 140.0) + 9.0, y / 140.0, 3) - 0.5;
    const double grain = latticeValue(x, y, kGrainSeed) - 0.5;
    // With drift at 0, ripple swings from about 0.08 to 0.92 and tone from about 0.20 to 0.70,
    // which leaves room for drift to lighten or darken whole areas.
    const double tone = 0.15 + (0.6 * ripple) + (0.5 * drift);
    return brighten(mix(kSandShadow, kSandLight, tone), grain * 10.0);
}

Colour withPebbles(const std::vector<Pebble>& pebbles, Colour c, int x, int y) {
    for (const Pebble& p : pebbles) {
        // Dividing by the radii turns the ellipse into a unit circle, so r is 1 on the outline
        // whatever the pebble's size.
        const double dx = (x - p.x) / p.radiusX;
        const double dy = (y - p.y) / p.radiusY;
        const double r = std::sqrt((dx * dx) + (dy * dy));
        // The shadow falls to the lower right, away from the light.
        const double sx = (x - p.x - 2.0) / p.radiusX;
        const double sy = (y - p.y - 2.0) / p.radiusY;
        // The shadow must come before the stone, which then hides the part beneath it. Where
        // pebbles overlap, later ones in the list lie on top.
        c = mix(c, c * 0.78, 0.8 * smoothstep(1.2, 0.8, std::sqrt((sx * sx) + (sy * sy))));
        const double lit = clamp01(0.55 - (0.3 * (dx + dy)));
        c = mix(c, mix(kStoneDark, kStoneLight, lit), smoothstep(1.05, 0.9, r));
    }
    return c;
}

} // namespace

RgbImage paintSandRipples(int width, int height) {
    const ValueNoise noise(kNoiseSeed);
    const std::vector<Pebble> pebbles = scatterPebbles();
    return render(width, height,
                  [&](int x, int y) { return withPebbles(pebbles, sand(noise, x, y), x, y); });
}

} // namespace artgen
