// Pictures that a canvas draws: the bitmap the game paints on, the picture a control shows, and
// a decoded JPEG picture.
#pragma once

#include <QImage>
#include <QRect>
#include <functional>
#include <string_view>

#include "canvas.h"

namespace toolkit {

class TResourceStream;

// A picture at its natural size, in 32-bit RGB.
class TGraphic {
public:
    [[nodiscard]] bool Empty() const { return image_.isNull(); }
    [[nodiscard]] const QImage& Image() const { return image_; }

protected:
    QImage image_;
};

class TJPEGImage final : public TGraphic {
public:
    // Throws Exception, naming the stream, when it holds no whole JPEG picture.
    void LoadFromStream(const TResourceStream& stream);
};

class TBitmap final : public TGraphic {
public:
    TBitmap() : canvas_(*this) {}
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;
    ~TBitmap() = default;

    // Replaces the picture by one of the given size, filled with white.
    void SetSize(int width, int height);
    // Replaces the picture by the bitmap resource `name` of the executable (any case). Throws
    // Exception.
    void LoadFromResourceName(std::string_view name);

    TCanvas& Canvas() { return canvas_; }

    // Set by the control that shows the bitmap. Called with the box of everything changed since
    // the control last painted, each time the box grows: a landing's many small changes then
    // make one repaint, and a change inside the box costs nothing more.
    std::function<void(const QRect&)> OnChange;
    // The control has painted the bitmap; the next change asks for a repaint again.
    void ChangesShown() { pending_ = QRect(); }

private:
    friend class TCanvas;

    // Where single pixels are read and written.
    struct TRows {
        uchar* bits{};
        qsizetype stride{};
        int width{};
        int height{};
    };
    // The rows are looked up again only when the picture has changed or, for a write, when it
    // shares its pixels with a copy: writing gives it pixels of its own first.
    const TRows& RowsToRead() {
        if (rows_.bits == nullptr) {
            LookUpRows();
        }
        return rows_;
    }
    const TRows& RowsToWrite() {
        if (rows_.bits == nullptr || !image_.isDetached()) {
            LookUpRows();
        }
        return rows_;
    }
    void LookUpRows();
    // The picture, for a painter to change; a painter may give it pixels of its own.
    QImage& ImageToPaint() {
        rows_ = {};
        return image_;
    }
    void Replace(QImage image);
    void Changed(const QRect& area);
    // A pixel written alone asks for the 32 x 32 tile around it, so that a stamped block asks
    // for a few repaints, not one for each pixel.
    void PixelChanged(int x, int y) {
        if (OnChange && (x < pending_.left() || x > pending_.right() || y < pending_.top() ||
                         y > pending_.bottom())) {
            Changed(QRect(x & ~31, y & ~31, 32, 32));
        }
    }

    TRows rows_;
    QRect pending_;
    TCanvas canvas_;
};

// What a picture control shows.
class TPicture {
public:
    TBitmap& Bitmap() { return bitmap_; }

private:
    TBitmap bitmap_;
};

} // namespace toolkit
