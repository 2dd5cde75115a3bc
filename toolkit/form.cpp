#include "form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>

#include "application.h"
#include "canvas.h"
#include "control.h"
#include "key_codes.h"

namespace vcl {

// Sees key events on their way to any widget of the form. Qt offers a key that a widget ignores
// to its parent, and an application filter sees it again at each step; only the first receiver
// counts, so each event reaches the form's handlers once.
class KeyPreviewFilter : public QObject {
public:
    explicit KeyPreviewFilter(TForm& form) : form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || widget->window() != &form_.ClientWidget()) {
            return false;
        }
        if (!form_.KeyPreview && widget != &form_.ClientWidget()) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsPropagation(key, widget)) {
            return false;
        }
        lastEvent_ = key;
        lastType_ = type;
        lastReceiver_ = widget;
        if (type == QEvent::KeyRelease && key->isAutoRepeat()) {
            // Auto-repeat sends a release before every repeated press; the key is still held.
            return false;
        }
        const TKeyEvent& handler = type == QEvent::KeyPress ? form_.OnKeyDown : form_.OnKeyUp;
        return form_.DeliverKey(handler, key->key(), key->modifiers());
    }

private:
    bool IsPropagation(const QKeyEvent* key, const QWidget* widget) const {
        if (key != lastEvent_ || key->type() != lastType_ || lastReceiver_.isNull()) {
            return false;
        }
        return widget->isAncestorOf(lastReceiver_.data());
    }

    TForm& form_;
    const QKeyEvent* lastEvent_{nullptr};
    QEvent::Type lastType_{QEvent::None};
    QPointer<QWidget> lastReceiver_;
};

TForm::TForm()
    : widget_(std::make_unique<QWidget>()), filter_(std::make_unique<KeyPreviewFilter>(*this)) {
    qApp->installEventFilter(filter_.get());
}

TForm::~TForm() {
    qApp->removeEventFilter(filter_.get());
}

std::string TForm::Caption() const {
    return widget_->windowTitle().toStdString();
}

void TForm::SetCaption(const std::string& caption) {
    widget_->setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetPosition(int left, int top) {
    widget_->move(left, top);
}

void TForm::SetClientSize(int width, int height) {
    widget_->resize(width, height);
}

void TForm::SetColor(TColor color) {
    color_ = color;
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
}

void TForm::SetFont(const TFont& font) {
    widget_->setFont(font.ToQFont());
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(font.Color));
    widget_->setPalette(palette);
}

void TForm::Show() {
    widget_->show();
}

void TForm::Close() {
    widget_->close();
}

void TForm::AddWinControl(TWinControl& control) {
    winControls_.push_back(&control);
}

void TForm::UpdateTabOrder() {
    std::vector<TWinControl*> ordered;
    std::copy_if(winControls_.begin(), winControls_.end(), std::back_inserter(ordered),
                 [](const TWinControl* c) { return c->TabOrder() >= 0; });
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (std::size_t i = 1; i < ordered.size(); ++i) {
        QWidget::setTabOrder(&ordered[i - 1]->Widget(), &ordered[i]->Widget());
    }
}

bool TForm::DeliverKey(const TKeyEvent& handler, int qtKey, Qt::KeyboardModifiers modifiers) {
    Word key = VirtualKeyOf(qtKey, modifiers);
    if (key == 0 || !handler) {
        return false;
    }
    CallGuarded([&] { handler(this, key, ShiftStateOf(modifiers)); });
    return key == 0;
}

} // namespace vcl
