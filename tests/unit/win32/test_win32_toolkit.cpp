// What only the Windows toolkit can get wrong: the order in which a control's window and its
// font go, what a window being destroyed still leads to, and a message loop that cannot wait.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/mentions.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/windows.h"

namespace zuka::test {
namespace {

// What a control's window saw each time `Message` reached it, before handling it.
struct TWatch {
    UINT Message;
    // Whether the font it was drawing with was still a font then.
    std::vector<bool> FontAlive;
    // The control the window led to then.
    std::vector<toolkit::TControl*> LedTo;
};

LRESULT CALLBACK Watched(HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR /*id*/,
                         DWORD_PTR data) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the watch comes as an integer.
    auto& watch = *reinterpret_cast<TWatch*>(data);
    if (message == watch.Message) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): WM_GETFONT gives the font as an integer.
        auto* const font = reinterpret_cast<HGDIOBJ>(DefSubclassProc(window, WM_GETFONT, 0, 0));
        watch.FontAlive.push_back(GetObjectType(font) == OBJ_FONT);
        watch.LedTo.push_back(toolkit::ControlOf(window));
    }
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, Watched, 0);
    }
    return DefSubclassProc(window, message, w, l);
}

void Watch(const toolkit::TControl& control, TWatch& watch) {
    ASSERT_NE(SetWindowSubclass(control.Platform().Handle(), Watched, 0,
                                reinterpret_cast<DWORD_PTR>(&watch)),
              FALSE);
}

toolkit::TFont FontOfHeight(int height) {
    toolkit::TFont font;
    font.Height = height;
    return font;
}

struct TFontCase {
    const char* Name;
    bool OwnFont;
    UINT Message;
    // What takes the label's font away while the label watches.
    void (*Change)(std::unique_ptr<toolkit::TForm>& form, toolkit::TLabel& label);
};

void PrintTo(const TFontCase& c, std::ostream* os) {
    *os << c.Name;
}

const TFontCase FontCases[] = {
    {.Name = "OwnFontAsTheLabelGoes",
     .OwnFont = true,
     .Message = WM_DESTROY,
     .Change =
         [](std::unique_ptr<toolkit::TForm>& form, toolkit::TLabel&) {
             form.reset();
         }},
    {.Name = "WindowsFontAsTheLabelGoes",
     .OwnFont = false,
     .Message = WM_DESTROY,
     .Change =
         [](std::unique_ptr<toolkit::TForm>& form, toolkit::TLabel&) {
             form.reset();
         }},
    {.Name = "OwnFontReplaced",
     .OwnFont = true,
     .Message = WM_SETFONT,
     .Change =
         [](std::unique_ptr<toolkit::TForm>&, toolkit::TLabel& label) {
             label.SetFont(FontOfHeight(20));
         }},
    {.Name = "WindowsFontReplaced",
     .OwnFont = false,
     .Message = WM_SETFONT,
     .Change =
         [](std::unique_ptr<toolkit::TForm>& form, toolkit::TLabel&) {
             form->SetFont(FontOfHeight(20));
         }},
};

class ControlFont : public ::testing::TestWithParam<TFontCase> {};

// Catches a font freed while a control still draws with it: Windows has a font given with
// WM_SETFONT outlive the control, and a replaced one last until the control has the new one.
TEST_P(ControlFont, OutlivesTheControlThatDrawsWithIt) {
    const TFontCase& c = GetParam();
    auto form = std::make_unique<toolkit::TForm>();
    auto* label = new toolkit::TLabel(*form);
    if (c.OwnFont) {
        label->SetFont(FontOfHeight(16));
    }
    label->SetCaption("ＳＣＯＲＥ");
    TWatch watch{.Message = c.Message, .FontAlive = {}, .LedTo = {}};
    Watch(*label, watch);
    c.Change(form, *label);
    EXPECT_EQ(watch.FontAlive, std::vector<bool>{true});
}

INSTANTIATE_TEST_SUITE_P(Cases, ControlFont, ::testing::ValuesIn(FontCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Catches a window that still leads to its control while DestroyWindow takes it down, when the
// notifications it sends then (an edit box losing the focus, a label asking for its colour)
// would reach a control half destroyed.
TEST(ControlWindow, NoLongerLeadsToItsControlWhileItIsDestroyed) {
    auto form = std::make_unique<toolkit::TForm>();
    const std::vector<toolkit::TControl*> controls{
        new toolkit::TEdit(*form), new toolkit::TLabel(*form), new toolkit::TButton(*form)};
    std::vector<TWatch> watches(controls.size(),
                                TWatch{.Message = WM_DESTROY, .FontAlive = {}, .LedTo = {}});
    for (std::size_t i = 0; i < controls.size(); ++i) {
        ASSERT_EQ(toolkit::ControlOf(controls[i]->Platform().Handle()), controls[i]);
        Watch(*controls[i], watches[i]);
    }
    form->Show();
    dynamic_cast<toolkit::TEdit&>(*controls[0]).SetFocus();
    form.reset();
    for (const TWatch& watch : watches) {
        EXPECT_EQ(watch.LedTo, std::vector<toolkit::TControl*>{nullptr});
    }
}

// Catches a message loop that spins without waiting once Windows refuses the wait (a timer's
// handle gone bad, say), rather than stopping with a message.
TEST(MessageLoop, AFailedWaitRaisesAnExceptionInsteadOfSpinning) {
    toolkit::TTimer timer;
    timer.SetInterval(1000);
    timer.SetEnabled(true);
    // A null handle, which no wait accepts, in the place of the timer's.
    timer.Platform().handle.reset();
    try {
        static_cast<void>(toolkit::Application->Platform().Wait(0));
        ADD_FAILURE() << "the wait on a null handle returned";
    } catch (const toolkit::Exception& e) {
        EXPECT_TRUE(Mentions(e.what(), "cannot wait"));
    }
    timer.SetEnabled(false);
}

} // namespace
} // namespace zuka::test
