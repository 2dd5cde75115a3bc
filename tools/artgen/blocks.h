// The five block pictures: which figure and inks each kind of block is drawn with.
#pragma once

#include "indexed_image.h"
#include "shapes.h"

namespace artgen {

constexpr int kBlockKinds = 5;
constexpr int kBlockWidth = 35;
constexpr int kBlockHeight = 30;

struct BlockStyle {
    Shape shape;
    Inks inks;
};

// Kinds are numbered from 1, as the game names its pictures.
BlockStyle blockStyle(int kind);

IndexedImage drawBlock(int kind);

} // namespace artgen
