// The five calm scenes behind the play field, painted from gradients, noise and silhouettes.
#pragma once

#include "raster.h"

namespace artgen {

// The game shows only this top-left region of a background, so every scene is composed for it
// and merely carries on beyond it.
constexpr int kShownWidth = 210;
constexpr int kShownHeight = 360;

RgbImage paintDuskHills(int width, int height);
RgbImage paintQuietSea(int width, int height);
RgbImage paintStarryNight(int width, int height);
RgbImage paintMistyForest(int width, int height);
RgbImage paintSandRipples(int width, int height);

} // namespace artgen
