#include "toolkit/qt/graphics.h"

#include <QFontMetrics>
#include <QPainter>
#include <cstring>
#include <utility>

#include "toolkit/jpeg.h"
#include "toolkit/qt/resources.h"
#include "toolkit/resources.h"

namespace toolkit {

QFont ToQFont(const TFont& font) {
    QFont qt(QString::fromUtf8(DefaultFontName));
    qt.setPixelSize(font.Height);
    qt.setStyleStrategy(QFont::NoAntialias);
    return qt;
}

void ApplyFont(QWidget& widget, const TFont& font) {
    widget.setFont(ToQFont(font));
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Text, QColor(ToQRgb(font.Color)));
    palette.setColor(QPalette::WindowText, QColor(ToQRgb(font.Color)));
    widget.setPalette(palette);
}

void TJPEGImage::LoadFromStream(const TResourceStream& stream) {
    const TDecodedPicture picture = DecodeJpeg(stream.Bytes(), stream.Name());
    // The decoder's words are the picture's rows as they stand.
    image_ = QImage(picture.Width, picture.Height, QImage::Format_RGB32);
    if (image_.isNull()) {
        throw Exception(stream.Name() + " is too large to show");
    }
    std::memcpy(image_.bits(), picture.Pixels.data(), picture.Pixels.size() * sizeof(QRgb));
}

TColor TCanvas::Pixels(int x, int y) const {
    return bitmap_->pixels_.Get(x, y);
}

void TCanvas::SetPixels(int x, int y, TColor color) {
    if (!bitmap_->image_.isDetached()) {
        bitmap_->LookUpPixels();
    }
    if (bitmap_->pixels_.Set(x, y, color)) {
        bitmap_->Changes.AddPixel(x, y);
    }
}

void TBitmap::Paint(const std::function<QRect(QPainter&, QImage&)>& paint) {
    if (!image_.isNull()) {
        QPainter painter(&image_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        Changed(paint(painter, image_));
    }
    // A painter may give the picture pixels of its own.
    LookUpPixels();
}

void TCanvas::CopyRect(const TRect& destRect, const TCanvas& source, const TRect& sourceRect) {
    // Qt's painter: a memcpy of our own would save 0.3 us a cell (bench/bench_copy_rect.cpp).
    bitmap_->Paint([&](QPainter& painter, QImage& /*target*/) {
        const QRect from(sourceRect.Left, sourceRect.Top, sourceRect.Width(), sourceRect.Height());
        painter.drawImage(QPoint(destRect.Left, destRect.Top), source.bitmap_->Image(), from);
        return QRect(QPoint(destRect.Left, destRect.Top), from.size());
    });
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
    bitmap_->Paint([&](QPainter& painter, QImage& /*target*/) {
        painter.drawImage(x, y, graphic.Image());
        return QRect(QPoint(x, y), graphic.Image().size());
    });
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    bitmap_->Paint([&](QPainter& painter, QImage& target) {
        const QString s = QString::fromStdString(text);
        const QFont font = ToQFont(Font);
        const QFontMetrics metrics(font);
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()),
                         QColor(ToQRgb(Brush.Color)));
        painter.setFont(font);
        painter.setPen(QColor(ToQRgb(Font.Color)));
        painter.drawText(x, y + metrics.ascent(), s);
        // Glyphs may reach past their box; text is rare enough to repaint all.
        return target.rect();
    });
}

void TBitmap::SetSize(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    Replace(std::move(image));
}

void TBitmap::LoadFromResourceName(std::string_view name) {
    const TResourceStream stream(name, "BITMAP");
    Replace(DecodeDib(stream.Bytes(), stream.Name()));
}

void TBitmap::Replace(QImage image) {
    // A smaller picture leaves part of the old one on show unless that part repaints too.
    const QRect before = image_.rect();
    image_ = std::move(image);
    LookUpPixels();
    Changed(before.united(image_.rect()));
}

} // namespace toolkit
