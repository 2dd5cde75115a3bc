// The controls a window is made of. Each is made with `new` and owned by the window it lies on,
// which frees it; whoever makes one keeps a plain pointer. The window keeps them in creation
// order, which is their tab order and, where pictures overlap, their stacking order.
#pragma once

#include <windows.h>

#include <string>

#include "toolkit/types.h"
#include "toolkit/win32/form.h"
#include "toolkit/win32/graphics.h"
#include "toolkit/win32/owned.h"

namespace toolkit {

// Where a control lies on its window, in layout pixels, and whether it shows.
class TControl : public TObject {
public:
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

    // What its window asks of each control, in creation order: to paint itself, which only a
    // control without a window of its own does, and to take the window's font.
    virtual void Paint(HDC /*dc*/) {}
    virtual void TakeFont(HFONT /*font*/, TColor /*color*/) {}

protected:
    explicit TControl(TForm& parent) : form_(parent) {}
    // Shows the control where its bounds and visibility say, after `before`.
    virtual void Place(const TRect& before) = 0;
    [[nodiscard]] TForm& Form() const { return form_; }

private:
    TForm& form_;
    TRect bounds_{};
    bool visible_{true};
};

// A control that is a window of its own, of one of Windows' standard classes.
class TWinControl : public TControl {
public:
    TWinControl(const TWinControl&) = delete;
    TWinControl& operator=(const TWinControl&) = delete;
    ~TWinControl() override = default;

    [[nodiscard]] HWND Handle() const { return window_.get(); }
    // NOLINTNEXTLINE(readability-make-member-function-const): it moves the keyboard focus.
    void SetFocus() { ::SetFocus(Handle()); }
    // Gives the control its own font instead of the window's.
    void SetFont(const TFont& font);
    // The window's font, for a control that has none of its own.
    void TakeFont(HFONT font, TColor color) override;
    [[nodiscard]] TColor TextColor() const { return textColor_; }
    // A notification the control sent its window (WM_COMMAND).
    virtual void Notified(WORD /*code*/) {}

protected:
    TWinControl(TForm& parent, const wchar_t* className, DWORD style, DWORD extendedStyle = 0);
    void Place(const TRect& before) override;
    void SetText(const std::string& text);

private:
    win32::OwnedWindow window_;
    win32::OwnedFont font_;
    bool ownFont_{false};
    TColor textColor_{clWindowText};
};

// A click, or Space while it has the focus, runs OnClick.
class TButton final : public TWinControl {
public:
    explicit TButton(TForm& parent);
    void SetCaption(const std::string& caption) { SetText(caption); }
    void Notified(WORD code) override;
    TNotifyEvent OnClick;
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
};

// A picture control: shows its bitmap, without black when transparent, and offers its canvas.
// It has no window of its own: the window it lies on paints it, as Windows' own dialogs paint
// their static pictures, so that a see-through sprite shows what lies under it.
class TImage final : public TControl {
public:
    explicit TImage(TForm& parent);

    TPicture& Picture() { return picture_; }
    // An empty picture first gets a white bitmap of the control's own size.
    TCanvas& Canvas();
    void SetTransparent(bool transparent);
    // Paints the picture at its place on `dc`, a device context of the window's client area.
    void Paint(HDC dc) override;

protected:
    void Place(const TRect& before) override;

private:
    TPicture picture_;
    bool transparent_{false};
};

} // namespace toolkit
