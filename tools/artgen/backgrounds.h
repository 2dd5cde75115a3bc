// The five play-field backgrounds: their sizes and which scene each one shows.
#pragma once

#include "raster.h"

#include <array>

namespace artgen {

constexpr int kBackgroundCount = 5;

struct PictureSize {
    int width;
    int height;
};

constexpr std::array<PictureSize, kBackgroundCount> kBackgroundSizes{{
    {.width = 276, .height = 505},
    {.width = 270, .height = 424},
    {.width = 235, .height = 379},
    {.width = 258, .height = 372},
    {.width = 264, .height = 447},
}};

// Backgrounds are numbered from 1, as the game names its pictures.
RgbImage drawBackground(int number);

} // namespace artgen
