// The system's colours on Windows: the window and its labels follow them when they change, as a
// contrast theme changes them.
#include <gtest/gtest.h>

#include <array>

#include "support/shown.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/win32/windows.h"

namespace zuka::test {
namespace {

// The system's colours of `elements` replaced while it lives, and given back after.
class TReplacedSystemColours {
public:
    TReplacedSystemColours(const std::array<int, 2>& elements,
                           const std::array<COLORREF, 2>& colours)
        : elements_(elements) {
        for (std::size_t i = 0; i < elements.size(); ++i) {
            kept_.at(i) = GetSysColor(elements.at(i));
        }
        replaced_ = SetSysColors(static_cast<int>(elements.size()), elements_.data(),
                                 colours.data()) != FALSE;
    }
    TReplacedSystemColours(const TReplacedSystemColours&) = delete;
    TReplacedSystemColours& operator=(const TReplacedSystemColours&) = delete;
    ~TReplacedSystemColours() {
        SetSysColors(static_cast<int>(elements_.size()), elements_.data(), kept_.data());
    }
    [[nodiscard]] bool Replaced() const { return replaced_; }

private:
    std::array<int, 2> elements_;
    std::array<COLORREF, 2> kept_{};
    bool replaced_{};
};

// Whether any pixel of `box` in `shot` is `colour`.
bool Shows(const TShot& shot, const TBox& box, toolkit::TColor colour) {
    for (int y = box.Top; y < box.Top + box.Height; ++y) {
        for (int x = box.Left; x < box.Left + box.Width; ++x) {
            if (shot.At(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

// Catches a window painted in the colours the system had when it was made, or in fixed ones:
// under a contrast theme the controls would go dark and the window stay light grey.
TEST(SystemColours, ReachTheWindowAndItsLabelsWhenTheyChange) {
    toolkit::TForm form;
    form.SetClientSize(200, 100);
    auto* label = new toolkit::TLabel(form);
    label->SetBounds(20, 20, 0, 0);
    label->SetCaption("\u25A0\u25A0\u25A0\u25A0");
    ASSERT_TRUE(ShowActive(form));
    EXPECT_EQ(Grab(form).At(5, 5), static_cast<toolkit::TColor>(GetSysColor(COLOR_BTNFACE)));

    // Written as words, red in the low byte: cppcheck's model of the Windows API takes the name
    // of the toolkit's colour maker for Windows' macro.
    constexpr toolkit::TColor Face = 0x800000; // dark blue
    constexpr toolkit::TColor Text = 0x00FFFF; // yellow
    const TReplacedSystemColours contrast(
        {COLOR_BTNFACE, COLOR_WINDOWTEXT},
        {static_cast<COLORREF>(Face), static_cast<COLORREF>(Text)});
    ASSERT_TRUE(contrast.Replaced());
    const TShot shown = Grab(form);
    EXPECT_EQ(shown.At(5, 5), Face);
    const TBox text = BoundsOf(*label);
    EXPECT_TRUE(Shows(shown, text, Text)) << "the label's text is not in the system's colour";
    EXPECT_TRUE(Shows(shown, text, Face)) << "the label does not lie on the window's colour";
}

} // namespace
} // namespace zuka::test
