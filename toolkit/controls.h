// The controls a window is made of. Each is the Qt widget itself (a TButton is a QPushButton),
// made with `new` and owned by its window as its Qt parent, which deletes it; whoever makes one
// keeps a plain pointer. Qt keeps them in creation order, which is also their tab order and,
// for overlapping controls, their stacking order.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "application.h"
#include "canvas.h"
#include "form.h"

namespace toolkit {

template <class QtWidget> class TControl : public QtWidget {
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
    void SetVisible(bool visible) { this->setVisible(visible); }
    void SetFocus() { this->setFocus(Qt::OtherFocusReason); }
    // Gives the control its own font instead of the window's.
    void SetFont(const TFont& font) { ApplyFont(*this, font); }
};

// A click, or Space while it has the focus, runs OnClick.
class TButton final : public TControl<QPushButton> {
public:
    explicit TButton(TForm& parent) : TControl(parent) {
        // Return belongs to the focused control, not to a default button of the window.
        setAutoDefault(false);
        QObject::connect(this, &QPushButton::clicked, [this] {
            if (OnClick) {
                CallGuarded([this] { OnClick(this); });
            }
        });
    }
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

} // namespace toolkit
