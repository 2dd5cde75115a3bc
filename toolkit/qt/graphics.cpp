/*
 * Implements colours, fonts, bitmaps and canvas drawing over Qt. A bitmap's pixels live in a
 * QImage: Replace swaps in a whole new one, and Paint runs a drawing function on the present one.
 * Both then report the changed area through Changes and look the pixels up again, because the
 * image's buffer may have moved. The canvas methods each hand Paint a function that draws and
 * returns the area it touched.
 */
#include <QFontMetrics>
#include <QPainter>
#include <string>
#include <utility>

#include "toolkit/qt/native.h"
#include "toolkit/qt/resources.h"
#include "toolkit/resources.h"

namespace toolkit {

// Passes an ordinary colour through and looks a system colour up in the palette at each call. An
// index other than 8 or 15 throws instead of yielding some default.
TColor ShownColor(TColor color) {
    if (!IsSystemColor(color)) {
        return color;
    }
    // The roles of the application's palette that paint the same parts as Windows' colours.
    constexpr int WindowText = 8;
    constexpr int ButtonFace = 15;
    QPalette::ColorRole role{};
    switch (SystemColorIndex(color)) {
    case WindowText:
        role = QPalette::WindowText;
        break;
    case ButtonFace:
        // The face of dialogs, which Qt's palette calls the window's.
        role = QPalette::Window;
        break;
    default:
        throw Exception("system colour " + std::to_string(SystemColorIndex(color)) +
                        " has no colour in Qt's palette");
    }
    const QColor shown = QApplication::palette().color(QPalette::Active, role);
    return RGB(shown.red(), shown.green(), shown.blue());
}

QFont ToQFont(const TFont& font) {
    QFont qt(QString::fromUtf8(DefaultFontName));
    // Height is taken as pixels, not points, so text keeps its size whatever the screen's
    // resolution; Qt accepts only values above zero.
    qt.setPixelSize(font.Height);
    qt.setStyleStrategy(QFont::NoAntialias);
    return qt;
}

void ApplyFont(QWidget& widget, const TFont& font) {
    widget.setFont(ToQFont(font));
    QPalette palette = widget.palette();
    // A line edit draws its text with the Text role and a label with WindowText, so both are set.
    palette.setColor(QPalette::Text, QColor(ToQRgb(font.Color)));
    palette.setColor(QPalette::WindowText, QColor(ToQRgb(font.Color)));
    widget.setPalette(palette);
}

// Wraps the graphic's words without copying them, so the graphic must outlive the returned image.
// Unpadded rows suit Qt here, since rows of 32-bit pixels meet its 4-byte alignment by themselves.
QImage ImageOf(const TGraphic& graphic) {
    return {reinterpret_cast<const uchar*>(graphic.Words()), graphic.Width(), graphic.Height(),
            QImage::Format_RGB32};
}

TBitmap::TBitmap() : native_(std::make_unique<Native>()), canvas_(*this) {}

TBitmap::~TBitmap() = default;

void TBitmap::Native::Replace(TBitmap& bitmap, QImage replacement) {
    // A smaller picture leaves part of the old one on show unless that part repaints too.
    const QRect area = image.rect().united(replacement.rect());
    image = std::move(replacement);
    LookUpPixels(bitmap);
    bitmap.Changes.Add({.Left = 0, .Top = 0, .Right = area.width(), .Bottom = area.height()});
}

// A null image is not painted and reports no change, as a QPainter cannot draw on it.
void TBitmap::Native::Paint(TBitmap& bitmap, const std::function<QRect(QPainter&)>& paint) {
    if (!image.isNull()) {
        QRect area;
        {
            // The inner block ends the painter before the change is reported and the pixels are
            // looked up.
            QPainter painter(&image);
            // Source mode overwrites the pixels instead of blending with what was there.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            area = paint(painter);
        }
        // QRect's right() is the last column inside, while Right is one past it: left 10 and width
        // 32 give 41 and 42. Adding the width avoids being one short.
        bitmap.Changes.Add({.Left = area.left(),
                            .Top = area.top(),
                            .Right = area.left() + area.width(),
                            .Bottom = area.top() + area.height()});
    }
    // A painter may give the picture pixels of its own.
    LookUpPixels(bitmap);
}

void TBitmap::SetSize(int width, int height) {
    // A width or height of zero makes a null image, which Paint then skips.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    native_->Replace(*this, std::move(image));
}

void TBitmap::LoadDib(const TResourceStream& stream) {
    native_->Replace(*this, DecodeDib(stream.Bytes(), stream.Name()));
}

void TBitmap::PrepareWrite() {
    // Writing straight to the words bypasses Qt's copy-on-write, so the pixels are looked up again
    // while another image shares the buffer.
    if (!native_->image.isDetached()) {
        native_->LookUpPixels(*this);
    }
}

// Never scales: the size comes from sourceRect, and only the left and top of destRect count.
void TCanvas::CopyRect(const TRect& destRect, const TCanvas& source, const TRect& sourceRect) {
    // Qt's painter: a memcpy of our own would save 0.3 us a cell (bench/bench_copy_rect.cpp).
    bitmap_->native_->Paint(*bitmap_, [&](QPainter& painter) {
        const QRect from(sourceRect.Left, sourceRect.Top, sourceRect.Width(), sourceRect.Height());
        painter.drawImage(QPoint(destRect.Left, destRect.Top), source.bitmap_->native_->image,
                          from);
        return QRect(QPoint(destRect.Left, destRect.Top), from.size());
    });
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
    bitmap_->native_->Paint(*bitmap_, [&](QPainter& painter) {
        painter.drawImage(x, y, ImageOf(graphic));
        return QRect(x, y, graphic.Width(), graphic.Height());
    });
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    bitmap_->native_->Paint(*bitmap_, [&](QPainter& painter) {
        const QString s = QString::fromStdString(text);
        const QFont font = ToQFont(Font);
        const QFontMetrics metrics(font);
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()),
                         QColor(ToQRgb(Brush.Color)));
        painter.setFont(font);
        painter.setPen(QColor(ToQRgb(Font.Color)));
        // The caller's y is the top of the text but drawText wants the baseline: y 10 with an
        // ascent of 12 draws at 22.
        painter.drawText(x, y + metrics.ascent(), s);
        // Glyphs may reach past their box; text is rare enough to repaint all.
        return QRect(0, 0, bitmap_->Width(), bitmap_->Height());
    });
}

} // namespace toolkit
