/*
 * Decides whether a point lies in a block figure and uses that test to fill pixels. Drawing goes
 * row by row: it samples each pixel centre, fills hits with the main ink and remembers the last
 * unbroken run, whose right end is then repainted in the edge ink.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace artgen {
namespace {

// The gem is a square with its corners cut off along |x| + |y| = this.
constexpr double kGemCorner = 1.5;
constexpr double kRoundHoleRadius = 0.46;
constexpr double kSquareRingCorner = 0.3;
constexpr double kSquareHoleHalf = 0.38;
// The heart curve (x^2 + y^2 - 1)^3 = x^2 y^3 spans these extents.
constexpr double kHeartHalfWidth = 1.14;
constexpr double kHeartTop = 1.24;
constexpr double kHeartBottom = -1.0;

bool insideRoundedSquare(double x, double y, double radius) {
    // Only the overshoot past the inner square counts, so straight sides pass and corners are
    // round. With radius 0.3, (0.95, 0) is inside, but (0.95, 0.95) gives 0.125 against 0.09 and
    // is outside.
    const double dx = std::max(std::abs(x) - (1.0 - radius), 0.0);
    const double dy = std::max(std::abs(y) - (1.0 - radius), 0.0);
    return dx * dx + dy * dy <= radius * radius;
}

bool insideHeart(double u, double v) {
    const double x = (2.0 * u - 1.0) * kHeartHalfWidth;
    // The curve needs y upwards, so v is flipped: v = 0 maps to 1.24 and v = 1 to -1, which makes
    // the heart fill its box.
    const double y = kHeartTop - (v * (kHeartTop - kHeartBottom));
    const double r = (x * x) + (y * y) - 1.0;
    return r * r * r - x * x * y * y * y <= 0.0;
}

} // namespace

bool shapeContains(Shape shape, double u, double v) {
    const double x = (2.0 * u) - 1.0;
    const double y = (2.0 * v) - 1.0;
    switch (shape) {
    case Shape::Gem:
        return std::abs(x) <= 1.0 && std::abs(y) <= 1.0 && std::abs(x) + std::abs(y) <= kGemCorner;
    case Shape::RoundRing: {
        const double r2 = (x * x) + (y * y);
        return r2 <= 1.0 && r2 >= kRoundHoleRadius * kRoundHoleRadius;
    }
    case Shape::SquareRing:
        return insideRoundedSquare(x, y, kSquareRingCorner) &&
               (std::abs(x) >= kSquareHoleHalf || std::abs(y) >= kSquareHoleHalf);
    case Shape::Dome: {
        // Half an ellipse standing on the bottom of the box.
        const double rise = (y - 1.0) / 2.0;
        // Nothing here tests the bottom edge, so the flat base relies on v staying at or below 1.
        return x * x + rise * rise <= 1.0;
    }
    case Shape::Heart:
        return insideHeart(u, v);
    }
    throw std::invalid_argument("unknown block shape");
}

void drawShape(IndexedImage& image, Shape shape, const Box& box, const Inks& inks, int edgeWidth) {
    for (int row = 0; row < box.height; ++row) {
        const double v = (row + 0.5) / box.height;
        int lastRunStart = -1;
        int lastRunEnd = -1;
        for (int column = 0; column < box.width; ++column) {
            if (!shapeContains(shape, (column + 0.5) / box.width, v)) {
                continue;
            }
            image.set(box.left + column, box.top + row, inks.main);
            // The second test is needed for column 0, which equals lastRunEnd + 1 before any run
            // exists.
            if (column != lastRunEnd + 1 || lastRunStart < 0) {
                lastRunStart = column;
            }
            lastRunEnd = column;
        }
        if (lastRunEnd < 0) {
            continue;
        }
        // Only the outer right side is shaded, so a ring's inner rim keeps the main colour.
        const int shaded = std::min(edgeWidth, lastRunEnd - lastRunStart + 1);
        // If a row fills columns 0-2 and 7-9, an edge width of 2 repaints 8 and 9. A width of 5 is
        // cut to the run's 3 columns, so it never spills into the hole.
        for (int column = lastRunEnd - shaded + 1; column <= lastRunEnd; ++column) {
            image.set(box.left + column, box.top + row, inks.edge);
        }
    }
}

} // namespace artgen
