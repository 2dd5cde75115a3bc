// A bitmap picture in memory that the game draws on pixel by pixel.
#pragma once

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "canvas.h"
#include "graphic.h"

namespace toolkit {

class TBitmap final : public TGraphic {
public:
    TBitmap();

    [[nodiscard]] const QImage& Image() const override { return image_; }
    // The picture, for a painter to change. It forgets the pixel rows that the canvas has looked
    // up, since painting gives a picture that shares its pixels a copy of its own; the canvas
    // looks them up again at its next pixel.
    QImage& ImageToPaint() {
        rows_ = {};
        return image_;
    }

    // Replaces the picture by a new one of the given size, filled with white.
    void SetSize(int width, int height);
    // Replaces the picture by the bitmap resource `name` of the executable (any case).
    // Throws EResNotFound or EInvalidGraphic.
    void LoadFromResourceName(std::string_view name);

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

    // Called with the part of the picture that changed, so that a control showing the bitmap
    // repaints that part and no more.
    std::function<void(const QRect&)> OnChange;
    void Changed() { Changed(image_.rect()); }
    // NOLINTNEXTLINE(readability-make-member-function-const): it tells of a change to the pixels.
    void Changed(const QRect& area) {
        if (OnChange && !area.isEmpty()) {
            OnChange(area);
        }
    }
    // A pixel written one by one is reported with the tile around it, once until the control has
    // shown the changes (ChangesShown): stamping a block asks for a couple of repaints, not one
    // for each pixel, nor one of the whole picture. Call only after WritableRows().
    void PixelChanged(int x, int y) {
        const std::size_t tile = static_cast<std::size_t>(y >> TileShift) * tilesAcross_ +
                                 static_cast<std::size_t>(x >> TileShift);
        if (reportedTiles_[tile] == 0) {
            reportedTiles_[tile] = 1;
            anyTileReported_ = true;
            ReportTile(x, y);
        }
    }
    void ChangesShown() {
        if (anyTileReported_) {
            std::fill(reportedTiles_.begin(), reportedTiles_.end(), std::uint8_t{0});
            anyTileReported_ = false;
        }
    }

private:
    static constexpr int TileShift = 5; // 32 x 32 pixels, a cell of the field

    void LookUpRows();
    void ReportTile(int x, int y);
    void Replaced(const QRect& before);

    QImage image_;
    TPixelRows rows_;
    std::size_t tilesAcross_{0};
    // One byte a tile rather than a packed bit: the test runs for every pixel stamped.
    std::vector<std::uint8_t> reportedTiles_;
    bool anyTileReported_{false};
    std::unique_ptr<TCanvas> canvas_;
};

} // namespace toolkit
