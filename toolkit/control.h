// The base of every visible control: position, size and visibility of the Qt widget it is.
#pragma once

#include <QWidget>

#include "font.h"
#include "types.h"

namespace toolkit {

// Each control is itself a Qt widget on its window (a TButton is a QPushButton), made with `new`
// and owned by that window as its Qt parent, which deletes it; whoever makes one keeps a plain
// pointer.
class TControl : public TObject {
public:
    [[nodiscard]] int Left() const { return widget_.x(); }
    [[nodiscard]] int Top() const { return widget_.y(); }
    [[nodiscard]] int Width() const { return widget_.width(); }
    [[nodiscard]] int Height() const { return widget_.height(); }
    void SetLeft(int left) { widget_.move(left, widget_.y()); }
    void SetTop(int top) { widget_.move(widget_.x(), top); }
    void SetBounds(int left, int top, int width, int height);

    // Whether the control is meant to be shown (it shows once its window does).
    [[nodiscard]] bool Visible() const { return !widget_.isHidden(); }
    void SetVisible(bool visible) { widget_.setVisible(visible); }

    // Gives the control its own font instead of the window's.
    void SetFont(const TFont& font);

    // The control as a Qt widget, for the tests to send it events and read what Qt shows.
    [[nodiscard]] QWidget& Widget() const { return widget_; }

protected:
    // `widget` is the control itself, as the Qt widget it derives from.
    explicit TControl(QWidget& widget) : widget_(widget) {}

private:
    QWidget& widget_;
};

// A control that can take the focus.
class TWinControl : public TControl {
public:
    void SetFocus() { Widget().setFocus(Qt::OtherFocusReason); }
    // Read back by the tests: Start gives the score box the focus, and the end of a game Start.
    [[nodiscard]] bool Focused() const { return Widget().hasFocus(); }

protected:
    using TControl::TControl;
};

} // namespace toolkit
