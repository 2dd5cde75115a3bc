/*
 * Backs the controls with Qt widgets. Each control owns its widget through native_, while the
 * widget's Qt parent is the form's window. Place copies the control's bounds and visibility into
 * the widget. For an image, a change to the bitmap reaches OnChange, which has the widget request
 * a repaint; paintEvent then empties the changed box, so that later changes are reported again.
 */
#include <QBitmap>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "toolkit/qt/native.h"

namespace toolkit {

namespace {

// The unique_ptr deletes the widget, which then leaves its Qt parent's list of children. The
// control must therefore go before the window, or both would delete the widget.
template <class Widget> std::unique_ptr<TControl::Native> Child(TForm& parent) {
    return std::make_unique<TControl::Native>(
        TControl::Native{.widget = std::make_unique<Widget>(&parent.Platform().window)});
}

// Shows the image's bitmap, without black when the image is see-through.
class TImageWidget final : public QWidget {
public:
    TImageWidget(QWidget* parent, TImage& image) : QWidget(parent), image_(image) {}

    // The see-through picture is made again after a change: a sprite is painted every tick,
    // and changes once a spawn.
    void Changed(const QRect& area) {
        seeThrough_ = QPixmap();
        update(area);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        TBitmap& bitmap = image_.Picture().Bitmap();
        // Runs before the null check so that every paint empties the box. Add ignores an area
        // inside the box, so one left at 0 to 32 would swallow a later change to pixel 5, 5.
        bitmap.Changes.Shown();
        const QImage& picture = bitmap.Platform().image;
        if (picture.isNull()) {
            return;
        }
        QPainter painter(this);
        if (!image_.Transparent()) {
            painter.drawImage(0, 0, picture);
            return;
        }
        if (seeThrough_.isNull()) {
            seeThrough_ = QPixmap::fromImage(picture);
            // The match is exact: a pixel of 0x010101 is still drawn.
            seeThrough_.setMask(
                QBitmap::fromImage(picture.createMaskFromColor(ToQRgb(clBlack), Qt::MaskInColor)));
        }
        painter.drawPixmap(0, 0, seeThrough_);
    }

private:
    TImage& image_;
    QPixmap seeThrough_;
};

} // namespace

TControl::TControl(TForm& parent, std::unique_ptr<Native> native)
    : form_(parent), native_(std::move(native)) {}

TControl::~TControl() = default;

void TControl::Place(const TRect& /*before*/) {
    QWidget& widget = *native_->widget;
    widget.setGeometry(Left(), Top(), Width(), Height());
    // Asks about visibility relative to the parent, since isVisible stays false for a shown
    // control until its window is shown.
    if (widget.isVisibleTo(widget.parentWidget()) != visible_) {
        widget.setVisible(visible_);
    }
}

void TWinControl::SetFocus() {
    Platform().widget->setFocus(Qt::OtherFocusReason);
}

void TWinControl::SetFont(const TFont& font) {
    ApplyFont(*Platform().widget, font);
}

void TWinControl::SetText(const std::string& text) {
    // Qt's push button, line edit and label all keep their text in the property "text".
    Platform().widget->setProperty("text", QString::fromStdString(text));
}

TButton::TButton(TForm& parent) : TWinControl(parent, Child<QPushButton>(parent)) {
    auto& button = dynamic_cast<QPushButton&>(*Platform().widget);
    // Return belongs to the focused control, not to a default button of the window.
    button.setAutoDefault(false);
    QObject::connect(&button, &QPushButton::clicked, [this] { Click(); });
    parent.Adopt(this);
}

TEdit::TEdit(TForm& parent) : TWinControl(parent, Child<QLineEdit>(parent)) {
    parent.Adopt(this);
}

TLabel::TLabel(TForm& parent) : TWinControl(parent, Child<QLabel>(parent)) {
    parent.Adopt(this);
}

void TLabel::FitText() {
    QWidget& label = *Platform().widget;
    label.adjustSize();
    // adjustSize changes just the widget; without this the next Place would put the old size back.
    SetBounds(Left(), Top(), label.width(), label.height());
}

// The widget receives *this before picture_ is constructed, so its constructor may keep the
// reference but must not use it.
TImage::TImage(TForm& parent)
    : TControl(parent, std::make_unique<Native>(Native{.widget = std::make_unique<TImageWidget>(
                                                           &parent.Platform().window, *this)})) {
    // The picture is drawn unscaled at 0, 0, so the bitmap's coordinates serve as the widget's.
    picture_.Bitmap().Changes.OnChange = [this](const TRect& area) {
        dynamic_cast<TImageWidget&>(*Platform().widget)
            .Changed(QRect(area.Left, area.Top, area.Width(), area.Height()));
    };
    parent.Adopt(this);
}

void TImage::Repaint() {
    QWidget& widget = *Platform().widget;
    dynamic_cast<TImageWidget&>(widget).Changed(widget.rect());
}

} // namespace toolkit
