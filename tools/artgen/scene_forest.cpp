#include "noise.h"
#include "scenes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace artgen {
namespace {

constexpr std::uint64_t kTreeSeed = 0xF0125ULL;
constexpr std::uint32_t kNoiseSeed = 0x3157U;
constexpr int kTiers = 5;
// How far the ground line of a row rises or falls around the row's base.
constexpr double kGroundSwell = 4.0;

constexpr Colour kHighFog = rgb(146, 158, 158);
constexpr Colour kBrightFog = rgb(176, 184, 176);
constexpr Colour kLowFog = rgb(150, 160, 150);
constexpr Colour kShaft = rgb(188, 192, 178);

struct Layer {
    double base;
    double treeHeight;
    double halfWidth;
    double spacing;
    Colour colour;
};

// Far to near: nearer rows are taller, wider, darker and stand lower in the picture.
constexpr std::array<Layer, 4> kLayers{{
    {.base = 206.0,
     .treeHeight = 58.0,
     .halfWidth = 10.0,
     .spacing = 15.0,
     .colour = rgb(134, 147, 143)},
    {.base = 238.0,
     .treeHeight = 80.0,
     .halfWidth = 13.0,
     .spacing = 22.0,
     .colour = rgb(112, 127, 120)},
    {.base = 276.0,
     .treeHeight = 108.0,
     .halfWidth = 17.0,
     .spacing = 31.0,
     .colour = rgb(90, 106, 97)},
    {.base = 326.0,
     .treeHeight = 146.0,
     .halfWidth = 22.0,
     .spacing = 46.0,
     .colour = rgb(68, 84, 74)},
}};

struct Tree {
    double x;
    double base;
    double height;
    double halfWidth;
};

std::vector<Tree> plantRow(Sequence& sequence, const Layer& layer, int width) {
    std::vector<Tree> row;
    double x = sequence.uniform(-layer.spacing, 0.0);
    while (x < width + layer.spacing) {
        const double scale = sequence.uniform(0.8, 1.15);
        // Feet stand below the highest the ground line reaches, so no fog shows beneath a tree.
        row.push_back({x, layer.base + sequence.uniform(kGroundSwell, kGroundSwell + 6.0),
                       layer.treeHeight * scale, layer.halfWidth * scale});
        x += layer.spacing * sequence.uniform(0.7, 1.3);
    }
    return row;
}

bool treeCovers(const Tree& tree, double x, double y) {
    const double rise = (tree.base - y) / tree.height;
    const double off = std::abs(x - tree.x);
    if (rise < 0.0) {
        return rise > -0.06 && off <= std::max(1.0, 0.1 * tree.halfWidth);
    }
    if (rise > 1.0) {
        return false;
    }
    // Each tier flares out at its bottom, which gives the fir its stepped outline.
    const double tier = (rise * kTiers) - std::floor(rise * kTiers);
    return off <= tree.halfWidth * (1.0 - rise) * (0.6 + 0.4 * (1.0 - tier)) + 0.6;
}

Colour fog(int x, int y) {
    Colour c = y < 210 ? mix(kHighFog, kBrightFog, smoothstep(0.0, 210.0, y))
                       : mix(kBrightFog, kLowFog, smoothstep(210.0, 360.0, y));
    // Soft rays slanting in from the upper left.
    const double ray = std::sin((0.8 * x + 0.45 * y) / 13.0);
    return mix(c, kShaft, 0.18 * smoothstep(0.55, 1.0, ray) * (1.0 - smoothstep(60.0, 240.0, y)));
}

class Forest {
public:
    explicit Forest(int width) : noise_(kNoiseSeed) {
        Sequence sequence(kTreeSeed);
        for (std::size_t layer = 0; layer < kLayers.size(); ++layer) {
            rows_[layer] = plantRow(sequence, kLayers[layer], width);
        }
    }

    [[nodiscard]] Colour at(int x, int y) const {
        for (std::size_t layer = kLayers.size(); layer-- > 0;) {
            if (covers(layer, x, y)) {
                return shade(layer, x, y);
            }
        }
        return fog(x, y);
    }

private:
    [[nodiscard]] bool covers(std::size_t layer, int x, int y) const {
        const double swell =
            2.0 * kGroundSwell * (noise_.at(x / 40.0, static_cast<double>(layer) * 3.0) - 0.5);
        const double ground = kLayers[layer].base + swell;
        if (y >= ground) {
            return true;
        }
        return std::ranges::any_of(rows_[layer],
                                   [&](const Tree& tree) { return treeCovers(tree, x, y); });
    }

    [[nodiscard]] Colour shade(std::size_t layer, int x, int y) const {
        const Layer& l = kLayers[layer];
        // Mist lies low, so the foot of every row fades towards the fog behind it.
        const double low = smoothstep(l.base - (0.7 * l.treeHeight), l.base + 14.0, y);
        Colour c = mix(l.colour, fog(x, y), 0.35 * low);
        return brighten(c, (noise_.fractal(x / 5.0, y / 9.0, 2) - 0.5) * 10.0);
    }

    ValueNoise noise_;
    std::array<std::vector<Tree>, kLayers.size()> rows_;
};

} // namespace

RgbImage paintMistyForest(int width, int height) {
    const Forest forest(width);
    return render(width, height, [&](int x, int y) { return forest.at(x, y); });
}

} // namespace artgen
