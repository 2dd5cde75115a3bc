// A top-level window: it owns its controls, paints its picture controls, and may preview every
// key before the focused control gets it.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/types.h"
#include "toolkit/win32/graphics.h"
#include "toolkit/win32/owned.h"

namespace toolkit {

class TControl;

class TForm : public TObject {
public:
    TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    ~TForm() override;

    void SetCaption(const std::string& caption);
    // Of the outer frame, on the screen.
    void SetPosition(int left, int top);
    // Of the area inside the frame, where the controls lie.
    void SetClientSize(int width, int height);
    void SetColor(TColor color);
    // The font of the controls that have none of their own.
    void SetFont(const TFont& font);
    // Shows the window and gives the focus to its first tab stop; a shown window stays as it is.
    void Show();

    // When set, OnKeyDown and OnKeyUp see each press (auto-repeats too) and each release once,
    // before whatever control has the focus, which then gets the key as well.
    bool KeyPreview{false};
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;

    [[nodiscard]] HWND Handle() const { return window_.get(); }

    // The message loop calls it for each message before dispatching it. Returns true when the
    // message was a Tab that moved the focus, which then goes no further.
    static bool PreviewMessage(const MSG& message);

    // What the controls ask of the window that owns them.
    // Called last in the constructor of each control, which the window then frees.
    void Adopt(TControl* control);
    // Repaints a rectangle of the client area, given in layout pixels.
    void Invalidate(const TRect& area) const;
    [[nodiscard]] HFONT Font() const { return font_.get(); }
    [[nodiscard]] TColor FontColor() const { return fontColor_; }
    [[nodiscard]] HBRUSH Background() const { return background_.get(); }
    [[nodiscard]] TColor Color() const { return color_; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT Receive(UINT message, WPARAM w, LPARAM l);
    // The picture controls in creation order, each over the ones before it.
    void PaintControls(HDC dc, const RECT& area) const;

    win32::OwnedWindow window_;
    win32::OwnedBrush background_;
    win32::OwnedFont font_;
    TColor color_{};
    TColor fontColor_{clWindowText};
    // The control that had the focus when the window was last deactivated.
    HWND focused_{};
    // In creation order, which is the stacking order of the pictures. Destroyed first, while the
    // window they lie on still exists.
    std::vector<std::unique_ptr<TControl>> controls_;
};

} // namespace toolkit
