// Encodes RGB pictures as baseline JFIF files with libjpeg.
#pragma once

#include "raster.h"

#include <cstdint>
#include <vector>

namespace artgen {

struct JpegSettings {
    int quality = 90;
    int dotsPerInch = 96;
};

// Baseline, 4:2:0, standard Huffman tables and no restart markers: the plainest JPEG a
// decoder can be handed, and byte-identical for identical input.
std::vector<std::uint8_t> encodeJpeg(const RgbImage& image, const JpegSettings& settings = {});

} // namespace artgen
