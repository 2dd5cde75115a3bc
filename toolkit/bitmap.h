// A bitmap picture in memory that the game draws on pixel by pixel.
#pragma once

#include <QImage>
#include <functional>
#include <memory>
#include <string_view>

#include "canvas.h"
#include "graphic.h"

namespace vcl {

class TBitmap : public TGraphic {
public:
    TBitmap();

    [[nodiscard]] const QImage& Image() const override { return image_; }
    QImage& Image() { return image_; }

    // Replaces the picture by a new one of the given size, filled with white.
    void SetSize(int width, int height);
    // Replaces the picture by the bitmap resource `name` of the executable (any case).
    // Throws EResNotFound or EInvalidGraphic.
    void LoadFromResourceName(std::string_view name);
    // Replaces the picture by a copy of `image`.
    void Assign(const QImage& image);

    TCanvas& Canvas() { return *canvas_; }

    // Called after every change of the pixels, so that a control showing the bitmap repaints.
    std::function<void()> OnChange;
    void Changed() {
        if (OnChange) {
            OnChange();
        }
    }

private:
    QImage image_;
    std::unique_ptr<TCanvas> canvas_;
};

} // namespace vcl
