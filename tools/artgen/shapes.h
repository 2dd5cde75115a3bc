// Block figure outlines on a unit square, so one definition serves every picture size.
#pragma once

#include "indexed_image.h"

namespace artgen {

enum class Shape { Gem, RoundRing, SquareRing, Dome, Heart };

// u and v run across the figure's box from 0 to 1, v downwards.
bool shapeContains(Shape shape, double u, double v);

struct Box {
    int left;
    int top;
    int width;
    int height;
};

struct Inks {
    Ink main;
    Ink edge;
};

// Fills the figure in the main ink and darkens the right-hand end of every row with the edge
// ink, which makes the figure look lit from the left.
void drawShape(IndexedImage& image, Shape shape, const Box& box, const Inks& inks, int edgeWidth);

} // namespace artgen
