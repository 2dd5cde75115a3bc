// A bitmap picture in memory that the game draws on pixel by pixel.
#pragma once

#include <QImage>
#include <functional>
#include <memory>
#include <string_view>

#include "canvas.h"
#include "graphic.h"

namespace vcl {

class TBitmap final : public TGraphic {
public:
    TBitmap();

    [[nodiscard]] const QImage& Image() const override { return image_; }
    // Whoever takes the picture to change it may replace or share it: the canvas looks its rows
    // up again afterwards.
    QImage& Image() {
        rows_ = {};
        return image_;
    }

    // Replaces the picture by a new one of the given size, filled with white.
    void SetSize(int width, int height);
    // Replaces the picture by the bitmap resource `name` of the executable (any case).
    // Throws EResNotFound or EInvalidGraphic.
    void LoadFromResourceName(std::string_view name);
    // Replaces the picture by a copy of `image`.
    void Assign(const QImage& image);

    TCanvas& Canvas() { return *canvas_; }

    // Where the canvas reads and writes single pixels, so that a pixel costs no call into Qt.
    struct TPixelRows {
        uchar* bits{};
        qsizetype stride{};
        int width{};
        int height{};
    };
    // The rows of a picture that no one else shares, looked up again only after a change.
    const TPixelRows& WritableRows() {
        if (rows_.bits == nullptr || !image_.isDetached()) {
            LookUpRows();
        }
        return rows_;
    }
    const TPixelRows& ReadableRows() {
        if (rows_.bits == nullptr) {
            LookUpRows();
        }
        return rows_;
    }

    // Called after a change of the pixels, so that a control showing the bitmap repaints; then
    // not again, however many pixels change, until the control has shown them (ChangesShown).
    std::function<void()> OnChange;
    void Changed() {
        if (!changeReported_) {
            changeReported_ = true;
            if (OnChange) {
                OnChange();
            }
        }
    }
    void ChangesShown() { changeReported_ = false; }

private:
    void LookUpRows();

    QImage image_;
    TPixelRows rows_;
    bool changeReported_{false};
    std::unique_ptr<TCanvas> canvas_;
};

} // namespace vcl
