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
    {276, 505},
    {270, 424},
    {235, 379},
    {258, 372},
    {264, 447},
}};

// Backgrounds are numbered from 1, as the game names its pictures.
RgbImage drawBackground(int number);

} // namespace artgen
