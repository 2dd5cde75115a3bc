// The base of pictures that a canvas can draw: bitmaps and decoded JPEG pictures.
#pragma once

#include <QImage>

#include "types.h"

namespace toolkit {

class TGraphic : public TObject {
public:
    [[nodiscard]] int Width() const { return Image().width(); }
    [[nodiscard]] int Height() const { return Image().height(); }
    [[nodiscard]] bool Empty() const { return Image().isNull(); }

    // The pixels, always in 32-bit RGB.
    [[nodiscard]] virtual const QImage& Image() const = 0;
};

} // namespace toolkit
