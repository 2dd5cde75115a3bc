// The application icon picture: four block figures in miniature, two by two on black.
#pragma once

#include "indexed_image.h"

namespace artgen {

constexpr int kIconSize = 32;

IndexedImage drawIcon();

} // namespace artgen
