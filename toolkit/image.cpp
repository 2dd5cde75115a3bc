#include "image.h"

#include <QPainter>

#include "form.h"

namespace toolkit {

namespace {

// The picture with every black pixel fully transparent.
QImage SeeThroughBlack(const QImage& picture) {
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((row[x] & 0xFFFFFF) == 0) {
                row[x] = 0;
            }
        }
    }
    return out;
}

} // namespace

TImage::TImage(TForm& parent)
    : QWidget(&parent.ClientWidget()), TControl(static_cast<QWidget&>(*this)) {
    picture_.OnChange = [this](const QRect& area) {
        PictureChanged(area);
    };
}

TCanvas& TImage::Canvas() {
    TBitmap& bitmap = picture_.Bitmap();
    if (bitmap.Empty()) {
        bitmap.SetSize(Width(), Height());
    }
    return bitmap.Canvas();
}

void TImage::SetTransparent(bool transparent) {
    if (transparent != transparent_) {
        transparent_ = transparent;
        PictureChanged(rect());
    }
}

void TImage::PictureChanged(const QRect& area) {
    cacheValid_ = false;
    if (!repaintPending_.contains(area)) {
        // The whole box, not just the new part, so that a later change inside the box that
        // none of the earlier parts covered is painted too.
        repaintPending_ |= area;
        update(repaintPending_);
    }
}

void TImage::paintEvent(QPaintEvent* /*event*/) {
    repaintPending_ = QRect();
    if (!picture_.HasGraphic()) {
        return;
    }
    TBitmap& bitmap = picture_.Bitmap();
    // From here on the next change of the pixels asks for a repaint again.
    bitmap.ChangesShown();
    const QImage& image = bitmap.Image();
    QPainter painter(this);
    if (!transparent_) {
        painter.drawImage(0, 0, image);
        return;
    }
    if (!cacheValid_) {
        transparentCache_ = SeeThroughBlack(image);
        cacheValid_ = true;
    }
    painter.drawImage(0, 0, transparentCache_);
}

} // namespace toolkit
