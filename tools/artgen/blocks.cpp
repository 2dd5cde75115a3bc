#include "blocks.h"

#include <array>
#include <stdexcept>
#include <string>

namespace artgen {
namespace {

constexpr std::array<BlockStyle, kBlockKinds> kStyles{{
    {Shape::Gem, {Ink::Red, Ink::Navy}},
    {Shape::RoundRing, {Ink::Blue, Ink::Navy}},
    {Shape::SquareRing, {Ink::Yellow, Ink::Navy}},
    {Shape::Dome, {Ink::Lime, Ink::Navy}},
    {Shape::Heart, {Ink::Fuchsia, Ink::Purple}},
}};

// A black border a pixel wide keeps neighbouring blocks apart when the field is packed, and
// keeps the bottom-left pixel black, which the game relies on.
constexpr Box kFigureBox{1, 1, kBlockWidth - 2, kBlockHeight - 2};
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
