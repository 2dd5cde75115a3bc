#include "blocks.h"

#include <array>
#include <stdexcept>
#include <string>

namespace artgen {
namespace {

constexpr std::array<BlockStyle, kBlockKinds> kStyles{{
    {.shape = Shape::Gem, .inks = {.main = Ink::Red, .edge = Ink::Navy}},
    {.shape = Shape::RoundRing, .inks = {.main = Ink::Blue, .edge = Ink::Navy}},
    {.shape = Shape::SquareRing, .inks = {.main = Ink::Yellow, .edge = Ink::Navy}},
    {.shape = Shape::Dome, .inks = {.main = Ink::Lime, .edge = Ink::Navy}},
    {.shape = Shape::Heart, .inks = {.main = Ink::Fuchsia, .edge = Ink::Purple}},
}};

// A black border a pixel wide keeps neighbouring blocks apart when the field is packed, and
// keeps the bottom-left pixel black, which the game relies on.
constexpr Box kFigureBox{.left = 1, .top = 1, .width = kBlockWidth - 2, .height = kBlockHeight - 2};
constexpr int kEdgeWidth = 3;

} // namespace

BlockStyle blockStyle(int kind) {
    if (kind < 1 || kind > kBlockKinds) {
        throw std::out_of_range("block kind must be 1 to " + std::to_string(kBlockKinds) +
                                ", got " + std::to_string(kind));
    }
    return kStyles[static_cast<std::size_t>(kind - 1)];
}

IndexedImage drawBlock(int kind) {
    const BlockStyle style = blockStyle(kind);
    IndexedImage picture(kBlockWidth, kBlockHeight);
    drawShape(picture, style.shape, kFigureBox, style.inks, kEdgeWidth);
    return picture;
}

} // namespace artgen
