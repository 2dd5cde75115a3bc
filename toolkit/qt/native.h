// What each toolkit name holds on Qt: the widget, picture or timer behind it, and the few
// conversions between the toolkit's values and Qt's. Only the Qt toolkit and its tests see it.
#pragma once

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/graphics.h"
#include "toolkit/timer.h"

namespace toolkit {

// The colour as it shows now, as Qt stores an opaque pixel, 0xffRRGGBB.
inline unsigned ToQRgb(TColor c) {
    return 0xFF000000U | TPixelWords::Swapped(static_cast<std::uint32_t>(ShownColor(c)));
}

// The Qt font of `font`, in the window's face, unantialiased so that text keeps its exact colour.
[[nodiscard]] QFont ToQFont(const TFont& font);
// Gives a widget, and what lies on it without a font of its own, `font` and its colour.
void ApplyFont(QWidget& widget, const TFont& font);
// A picture's words as Qt's 32-bit RGB picture, read in place without a copy.
[[nodiscard]] QImage ImageOf(const TGraphic& graphic);

struct TApplication::Native {
    std::unique_ptr<QApplication> qt;
};

// The window is a widget that knows its form, so that a key on its way to any of the window's
// widgets finds the form to preview it.
class TFormWidget final : public QWidget {
public:
    explicit TFormWidget(TForm& form) : form_(form) {}
    [[nodiscard]] TForm& Form() const { return form_; }

private:
    TForm& form_;
};

struct TForm::Native {
    explicit Native(TForm& form) : window(form) {}
    TFormWidget window;
};

struct TControl::Native {
    // A child of the window's widget, freed with the control.
    std::unique_ptr<QWidget> widget;
};

struct TBitmap::Native {
    QImage image;

    // Sets the bitmap's words to the picture's own: bits() gives the picture pixels of its own
    // when it shares them with a copy.
    void LookUpPixels(TBitmap& bitmap) {
        bitmap.pixels_ = {.Words = reinterpret_cast<std::uint32_t*>(image.bits()),
                          .Width = image.width(),
                          .Height = image.height()};
    }
    // A new picture, reported changed where either picture lies.
    void Replace(TBitmap& bitmap, QImage replacement);
    // Draws with Qt's painter; `paint` returns the part it changed.
    void Paint(TBitmap& bitmap, const std::function<QRect(QPainter&)>& paint);
};

struct TTimer::Native {
    QTimer timer;
};

} // namespace toolkit
