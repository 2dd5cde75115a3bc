// What the game draws with and on: font, brush, canvas, bitmap, picture and JPEG picture.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include "toolkit/types.h"

class QPainter;

namespace toolkit {

// The same colour as Qt stores an opaque pixel, 0xffRRGGBB.
constexpr unsigned ToQRgb(TColor c) {
    const auto u = static_cast<unsigned>(c);
    return 0xFF000000U | ((u & 0xFFU) << 16) | (u & 0xFF00U) | ((u >> 16) & 0xFFU);
}

class TBitmap;
class TResourceStream;

// The window's face; where it is not installed a Japanese gothic stands in (TApplication).
inline constexpr const char* DefaultFontName = "ＭＳ Ｐゴシック";

class TFont {
public:
    TColor Color{clWindowText};
    // Character height in pixels.
    int Height{12};

    // Points are taken at 96 pixels per inch, the resolution the layout is made for.
    void SetSize(int points) { Height = (points * 96 + 36) / 72; }
    // Unantialiased, so that text keeps its exact colour.
    [[nodiscard]] QFont ToQFont() const;
};

// Gives a widget, and what lies on it without a font of its own, `font` and its colour.
void ApplyFont(QWidget& widget, const TFont& font);

// A solid brush: it fills the box behind text.
struct TBrush {
    TColor Color{clWhite};
};

// A picture at its natural size, in 32-bit RGB.
class TGraphic {
public:
    [[nodiscard]] const QImage& Image() const { return image_; }

protected:
    QImage image_;
};

class TJPEGImage final : public TGraphic {
public:
    // Throws Exception, naming the stream, when it holds no whole JPEG picture.
    void LoadFromStream(const TResourceStream& stream);
};

class TCanvas {
public:
    explicit TCanvas(TBitmap& bitmap) : bitmap_(&bitmap) {}

    // Straight to memory, not through Qt: the costliest landing stamps 133 blocks of 1050 pixels.
    // Outside the bitmap a read gives CLR_INVALID; a write there, or of no colour, does nothing.
    [[nodiscard]] TColor Pixels(int x, int y) const;
    void SetPixels(int x, int y, TColor color);

    // One to one onto `destRect`, a rectangle of the same size; clipped to both bitmaps.
    void CopyRect(const TRect& destRect, const TCanvas& source, const TRect& sourceRect);
    // At its natural size with its top-left corner at (x, y), clipped.
    void Draw(int x, int y, const TGraphic& graphic);
    // `text` (UTF-8) in `Font` with its top-left at (x, y), on its box filled with `Brush`.
    void TextOut(int x, int y, const std::string& text);

    TFont Font;
    TBrush Brush;

private:
    // `paint` returns the part it changed.
    void Paint(const std::function<QRect(QPainter&, QImage&)>& paint);

    TBitmap* bitmap_;
};

class TBitmap final : public TGraphic {
public:
    TBitmap() : canvas_(*this) {}
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;
    ~TBitmap() = default;

    // A new picture, all white.
    void SetSize(int width, int height);
    // The bitmap resource `name` (any case) as the picture. Throws Exception.
    void LoadFromResourceName(std::string_view name);

    TCanvas& Canvas() { return canvas_; }

    // Set by the control that shows the bitmap: called with the box of all changed since it last
    // painted (ChangesShown) whenever the box grows, so that a landing makes one repaint.
    std::function<void(const QRect&)> OnChange;
    void ChangesShown() { pending_ = QRect(); }

private:
    friend class TCanvas;

    // 32-bit rows have no padding. Looked up once the picture is replaced or painted, and again
    // before a write while it shares its pixels with a copy; bits() gives it pixels of its own.
    void LookUpPixels() { pixels_ = reinterpret_cast<QRgb*>(image_.bits()); }
    void Replace(QImage image);
    void Changed(const QRect& area);
    // A pixel asks for the 32 x 32 tile around it: a stamped block makes a few requests, not 1050.
    void PixelChanged(int x, int y) {
        if (OnChange && (x < pending_.left() || x > pending_.right() || y < pending_.top() ||
                         y > pending_.bottom())) {
            Changed(QRect(x & ~31, y & ~31, 32, 32));
        }
    }

    QRgb* pixels_{};
    int width_{};
    int height_{};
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
