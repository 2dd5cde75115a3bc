// The controls a window is made of. Each is the Qt widget itself, made with `new` and owned by its
// window as its Qt parent; whoever makes one keeps a plain pointer. Qt keeps them in creation
// order, which is their tab order and, where they overlap, their stacking order.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <string>

#include "toolkit/qt/form.h"
#include "toolkit/qt/graphics.h"

namespace toolkit {

template <class QtWidget> class TControl : public QtWidget, public TObject {
public:
    explicit TControl(TForm& parent) : QtWidget(&parent) {}

    [[nodiscard]] int Left() const { return this->x(); }
    [[nodiscard]] int Top() const { return this->y(); }
    void SetLeft(int left) { this->move(left, this->y()); }
    void SetTop(int top) { this->move(this->x(), top); }
    void SetBounds(int left, int top, int width, int height) {
        this->setGeometry(left, top, width, height);
    }
    // Whether the control is meant to be shown; it shows once its window does.
    [[nodiscard]] bool Visible() const { return !this->isHidden(); }
    // NOLINTNEXTLINE(bugprone-virtual-near-miss): the game's name for setVisible, no override.
    void SetVisible(bool visible) { this->setVisible(visible); }
    void SetFocus() { this->setFocus(Qt::OtherFocusReason); }
    // Gives the control its own font instead of the window's.
    void SetFont(const TFont& font) { ApplyFont(*this, font); }
};

// A click, or Space while it has the focus, runs OnClick.
class TButton final : public TControl<QPushButton> {
public:
    explicit TButton(TForm& parent);
    void SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }
    TNotifyEvent OnClick;
};

// A single-line, editable text box.
class TEdit final : public TControl<QLineEdit> {
public:
    using TControl::TControl;
    void SetText(const std::string& text) { setText(QString::fromStdString(text)); }
};

// A static text that sizes itself to its caption.
class TLabel final : public TControl<QLabel> {
public:
    using TControl::TControl;
    void SetCaption(const std::string& caption) {
        setText(QString::fromStdString(caption));
        adjustSize();
    }
};

// A picture control: shows its bitmap, without black when transparent, and offers its canvas.
class TImage final : public TControl<QWidget> {
public:
    explicit TImage(TForm& parent);

    TPicture& Picture() { return picture_; }
    // An empty picture first gets a white bitmap of the control's own size.
    TCanvas& Canvas();
    void SetTransparent(bool transparent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPicture picture_;
    bool transparent_{false};
    // Made again after a change: a sprite is painted every tick, and changes once a spawn.
    QPixmap seeThrough_;
};

} // namespace toolkit
