// A top-level window: it owns its controls, and may preview every key before the focused
// control gets it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/font.h"
#include "toolkit/types.h"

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
    [[nodiscard]] TColor Color() const { return color_; }
    // The font of the controls that have none of their own.
    void SetFont(const TFont& font);
    [[nodiscard]] const TFont& Font() const { return font_; }
    // Shows the window and gives the focus to its first tab stop; a shown window stays as it is.
    void Show();

    // When set, OnKeyDown and OnKeyUp see each press (auto-repeats too) and each release once,
    // before whatever control has the focus, which then gets the key as well.
    bool KeyPreview{false};
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;

    // What the platform calls for each key event before it goes to the window (`toWindow`) or to
    // one of its controls: runs the handler when the window previews keys or the key is its
    // own, for the keys the game names.
    void KeyEvent(bool pressed, Word key, TShiftState shift, bool toWindow);

    // Called last in the constructor of each control, which the window then frees.
    void Adopt(TControl* control);
    // In creation order.
    [[nodiscard]] const std::vector<std::unique_ptr<TControl>>& Controls() const {
        return controls_;
    }

    // The platform's part of the window.
    struct Native;
    [[nodiscard]] Native& Platform() const { return *native_; }

private:
    // Declared first, so freed last: the controls go while the window they lie on still exists.
    std::unique_ptr<Native> native_;
    std::vector<std::unique_ptr<TControl>> controls_;
    TColor color_{clBtnFace};
    TFont font_;
};

} // namespace toolkit
