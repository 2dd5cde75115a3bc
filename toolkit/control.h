// The base of every visible control: position, size and visibility over a Qt widget.
#pragma once

#include <QWidget>
#include <memory>

#include "font.h"
#include "types.h"

namespace vcl {

class TForm;

class TControl : public TObject {
public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    ~TControl() override;

    [[nodiscard]] int Left() const { return widget_->x(); }
    [[nodiscard]] int Top() const { return widget_->y(); }
    [[nodiscard]] int Width() const { return widget_->width(); }
    [[nodiscard]] int Height() const { return widget_->height(); }
    void SetLeft(int left) { widget_->move(left, widget_->y()); }
    void SetTop(int top) { widget_->move(widget_->x(), top); }
    void SetBounds(int left, int top, int width, int height);

    // Whether the control is meant to be shown (it shows once its window does).
    [[nodiscard]] bool Visible() const { return !widget_->isHidden(); }
    void SetVisible(bool visible) { widget_->setVisible(visible); }

    // Gives the control its own font instead of the window's.
    void SetFont(const TFont& font);

    [[nodiscard]] QWidget& Widget() const { return *widget_; }

protected:
    // Controls are created on a window and stacked above the ones created before them.
    explicit TControl(std::unique_ptr<QWidget> widget);

private:
    std::unique_ptr<QWidget> widget_;
};

// A control that can take the focus.
class TWinControl : public TControl {
public:
    void SetFocus() { Widget().setFocus(Qt::OtherFocusReason); }
    [[nodiscard]] bool Focused() const { return Widget().hasFocus(); }

    [[nodiscard]] int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order);

protected:
    TWinControl(TForm& parent, std::unique_ptr<QWidget> widget);

private:
    TForm& parent_;
    int tabOrder_{-1};
};

} // namespace vcl
