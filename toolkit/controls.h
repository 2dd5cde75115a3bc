// The controls a window is made of. Each is made with `new` and owned by the window it lies on,
// which frees it; whoever makes one keeps a plain pointer. The window keeps them in creation
// order, which is their tab order and, where pictures overlap, their stacking order.
#pragma once

#include <memory>
#include <string>

#include "toolkit/font.h"
#include "toolkit/graphics.h"
#include "toolkit/types.h"

namespace toolkit {

class TForm;

// Where a control lies on its window, in layout pixels, and whether it shows.
class TControl : public TObject {
public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    ~TControl() override;

    [[nodiscard]] int Left() const { return bounds_.Left; }
    [[nodiscard]] int Top() const { return bounds_.Top; }
    [[nodiscard]] int Width() const { return bounds_.Width(); }
    [[nodiscard]] int Height() const { return bounds_.Height(); }
    [[nodiscard]] const TRect& Bounds() const { return bounds_; }
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetBounds(int left, int top, int width, int height);
    // Whether the control is meant to be shown; it shows once its window does.
    [[nodiscard]] bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    [[nodiscard]] TForm& Form() const { return form_; }

    // The platform's part of the control: its widget or window.
    struct Native;
    [[nodiscard]] Native& Platform() const { return *native_; }

protected:
    // Made by each kind of control on each platform; the window adopts the control once it is
    // whole, as the last step of the final constructor.
    TControl(TForm& parent, std::unique_ptr<Native> native);

private:
    // Each platform's: shows the control where its bounds and visibility say; `before` is where
    // it was.
    void Place(const TRect& before);

    TForm& form_;
    TRect bounds_{};
    bool visible_{true};
    std::unique_ptr<Native> native_;
};

// A control with text, the keyboard focus and a font of its own.
class TWinControl : public TControl {
public:
    void SetFocus();
    // Gives the control its own font instead of the window's.
    void SetFont(const TFont& font);

protected:
    using TControl::TControl;
    void SetText(const std::string& text);
};

// A click, or Space while it has the focus, runs OnClick.
class TButton final : public TWinControl {
public:
    explicit TButton(TForm& parent);
    void SetCaption(const std::string& caption) { SetText(caption); }
    TNotifyEvent OnClick;
    // What the platform runs when the button is clicked.
    void Click();
};

// A single-line, editable text box.
class TEdit final : public TWinControl {
public:
    explicit TEdit(TForm& parent);
    using TWinControl::SetText;
};

// A static text that sizes itself to its caption.
class TLabel final : public TWinControl {
public:
    explicit TLabel(TForm& parent);
    void SetCaption(const std::string& caption);

private:
    // Each platform's: the label's size made that of its text in its font, none of it cut off.
    void FitText();
};

// A picture control: shows its bitmap, without black when transparent, and offers its canvas.
class TImage final : public TControl {
public:
    explicit TImage(TForm& parent);

    TPicture& Picture() { return picture_; }
    [[nodiscard]] const TPicture& Picture() const { return picture_; }
    // An empty picture first gets a white bitmap of the control's own size.
    TCanvas& Canvas();
    void SetTransparent(bool transparent);
    [[nodiscard]] bool Transparent() const { return transparent_; }

private:
    // Each platform's: the picture shown again, as it now is, over the whole control.
    void Repaint();

    TPicture picture_;
    bool transparent_{false};
};

} // namespace toolkit
