#include "toolkit/qt/controls.h"

#include <QBitmap>
#include <QPainter>

#include "toolkit/qt/application.h"

namespace toolkit {

TButton::TButton(TForm& parent) : TControl(parent) {
    // Return belongs to the focused control, not to a default button of the window.
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, [this] {
        if (OnClick) {
            CallGuarded([this] { OnClick(this); });
        }
    });
}

TImage::TImage(TForm& parent) : TControl(parent) {
    picture_.Bitmap().Changes.OnChange = [this](const TRect& area) {
        seeThrough_ = QPixmap();
        update(area.Left, area.Top, area.Width(), area.Height());
    };
}

TCanvas& TImage::Canvas() {
    TBitmap& bitmap = picture_.Bitmap();
    if (bitmap.Image().isNull()) {
        bitmap.SetSize(width(), height());
    }
    return bitmap.Canvas();
}

void TImage::SetTransparent(bool transparent) {
    transparent_ = transparent;
    seeThrough_ = QPixmap();
    update();
}

void TImage::paintEvent(QPaintEvent* /*event*/) {
    TBitmap& bitmap = picture_.Bitmap();
    bitmap.Changes.Shown();
    if (bitmap.Image().isNull()) {
        return;
    }
    QPainter painter(this);
    if (!transparent_) {
        painter.drawImage(0, 0, bitmap.Image());
        return;
    }
    if (seeThrough_.isNull()) {
        seeThrough_ = QPixmap::fromImage(bitmap.Image());
        seeThrough_.setMask(QBitmap::fromImage(
            bitmap.Image().createMaskFromColor(ToQRgb(clBlack), Qt::MaskInColor)));
    }
    painter.drawPixmap(0, 0, seeThrough_);
}

} // namespace toolkit
