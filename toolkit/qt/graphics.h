// What the game draws with and on: font, brush, canvas, bitmap, picture and JPEG picture.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include "toolkit/canvas.h"
#include "toolkit/font.h"
#include "toolkit/pixels.h"
#include "toolkit/types.h"

class QPainter;

namespace toolkit {

// The same colour as Qt stores an opaque pixel, 0xffRRGGBB.
constexpr unsigned ToQRgb(TColor c) {
    return 0xFF000000U | TPixelWords::Swapped(static_cast<std::uint32_t>(c));
}

class TBitmap;
class TResourceStream;

// The Qt font of `font`, in the window's face, unantialiased so that text keeps its exact colour.
[[nodiscard]] QFont ToQFont(const TFont& font);

// Gives a widget, and what lies on it without a font of its own, `font` and its colour.
void ApplyFont(QWidget& widget, const TFont& font);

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

    // What changed since the control that shows the bitmap last painted.
    TChangedBox Changes;

private:
    friend class TCanvas;

    // 32-bit rows have no padding. Looked up once the picture is replaced or painted, and again
    // before a write while it shares its pixels with a copy; bits() gives it pixels of its own.
    void LookUpPixels() {
        pixels_ = {.Words = reinterpret_cast<std::uint32_t*>(image_.bits()),
                   .Width = image_.width(),
                   .Height = image_.height()};
    }
    void Replace(QImage image);
    // Draws with Qt's painter; `paint` returns the part it changed.
    void Paint(const std::function<QRect(QPainter&, QImage&)>& paint);
    void Changed(const QRect& area) {
        Changes.Add({.Left = area.left(),
                     .Top = area.top(),
                     .Right = area.left() + area.width(),
                     .Bottom = area.top() + area.height()});
    }

    TPixelWords pixels_;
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
