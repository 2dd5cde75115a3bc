// Play under the loops that Windows runs of its own, where the program's message loop does not
// run: the window moved or sized, its menu open, an edit box's menu up; and the keys that enter
// the menu's loop, of which only Alt with Space does.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ostream>
#include <thread>
#include <vector>

#include "support/shown.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/windows.h"

namespace zuka::test {
namespace {

using namespace std::chrono_literals;

// Ticks that must come inside the loop before it is ended.
constexpr int TicksInside = 5;

// Escape, as the keyboard sends it to the window, which ends each of these loops.
void PostEscape(HWND window) {
    PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessageW(window, WM_KEYUP, VK_ESCAPE, 0);
}

struct TModalLoop {
    const char* Name;
    // Enters the loop on the form's window or the edit box's, and returns once it has ended.
    void (*Enter)(HWND form, HWND edit);
    // Which of the two windows the loop takes its keys from.
    bool OnEdit;
};

void PrintTo(const TModalLoop& loop, std::ostream* out) {
    *out << loop.Name;
}

const TModalLoop ModalLoops[] = {
    // As a press on the title bar enters it, and Alt+Space then M.
    {.Name = "WindowMoved",
     .Enter = [](HWND form, HWND /*edit*/) { SendMessageW(form, WM_SYSCOMMAND, SC_MOVE, 0); },
     .OnEdit = false},
    {.Name = "WindowSized",
     .Enter =
         [](HWND form, HWND /*edit*/) {
             SendMessageW(form, WM_SYSCOMMAND, SC_SIZE | WMSZ_BOTTOMRIGHT, 0);
         },
     .OnEdit = false},
    // As Alt+Space opens it.
    {.Name = "WindowMenuOpen",
     .Enter = [](HWND form,
                 HWND /*edit*/) { SendMessageW(form, WM_SYSCOMMAND, SC_KEYMENU, VK_SPACE); },
     .OnEdit = false},
    // As a right click opens it, through the program's own message loop.
    {.Name = "EditBoxMenuOpen",
     .Enter =
         [](HWND /*form*/, HWND edit) {
             PostMessageW(edit, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(4, 4));
             PostMessageW(edit, WM_RBUTTONUP, 0, MAKELPARAM(4, 4));
             static_cast<void>(toolkit::TApplication::Native::DispatchPending());
         },
     .OnEdit = true},
};

class ModalLoop : public ::testing::TestWithParam<TModalLoop> {};

// Catches a timer served only by the program's own loop, which a window moved or a menu open
// would stop for as long as it lasts: the pair would hang in the air.
TEST_P(ModalLoop, TimerTicksWhileItRuns) {
    toolkit::TForm form;
    auto* edit = new toolkit::TEdit(form);
    form.Show();
    const HWND window = form.Platform().Handle();
    const HWND box = edit->Platform().Handle();
    const HWND keys = GetParam().OnEdit ? box : window;

    toolkit::TTimer timer;
    int ticks = 0;
    bool inside = false;
    timer.OnTimer = [&](toolkit::TObject* /*sender*/) {
        if (inside && ++ticks >= TicksInside) {
            PostEscape(keys);
        }
    };
    timer.SetInterval(8);
    timer.SetEnabled(true);
    // A loop whose ticks never come is ended all the same, and the test fails, rather than hangs.
    std::atomic<bool> ended{false};
    std::thread rescue([&ended, keys] {
        for (int waited = 0; !ended; ++waited) {
            if (waited > 100) {
                PostEscape(keys);
            }
            std::this_thread::sleep_for(100ms);
        }
    });
    inside = true;
    GetParam().Enter(window, box);
    inside = false;
    ended = true;
    rescue.join();
    timer.SetEnabled(false);
    EXPECT_GE(ticks, TicksInside);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModalLoop, ::testing::ValuesIn(ModalLoops),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TMenuKey {
    const char* Name;
    TKey Key;
    toolkit::TShiftState Shift;
    // How many times the menu's loop is entered for it.
    int MenuLoops;
};

void PrintTo(const TMenuKey& key, std::ostream* out) {
    *out << key.Name;
}

const TMenuKey MenuKeys[] = {
    {.Name = "LoneAlt", .Key = {.Code = VK_MENU}, .Shift = {.Alt = true}, .MenuLoops = 0},
    {.Name = "LoneF10", .Key = {.Code = VK_F10}, .Shift = {}, .MenuLoops = 0},
    {.Name = "AltSpace", .Key = {.Code = VK_SPACE}, .Shift = {.Alt = true}, .MenuLoops = 1},
};

// Counts the window's menu loops, each ended by Escape as soon as it begins.
LRESULT CALLBACK CountingMenuLoops(HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR /*id*/,
                                   DWORD_PTR data) {
    if (message == WM_ENTERMENULOOP) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the count comes as an integer.
        ++*reinterpret_cast<int*>(data);
        PostEscape(window);
        PostEscape(window);
    } else if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, CountingMenuLoops, 0);
    }
    return DefSubclassProc(window, message, w, l);
}

class MenuKey : public ::testing::TestWithParam<TMenuKey> {};

// Catches a lone Alt or F10 entering the menu's loop, in which the game stops and the next arrow
// key opens the window's menu rather than moving the pair; and the window's menu no longer
// opening with Alt and Space.
TEST_P(MenuKey, EntersTheMenuOnlyWithAltSpaceAndLeavesTheNextArrowToThePair) {
    toolkit::TForm form;
    form.KeyPreview = true;
    std::vector<toolkit::Word> pressed;
    form.OnKeyDown = [&pressed](toolkit::TObject* /*sender*/, toolkit::Word& key,
                                toolkit::TShiftState /*shift*/) {
        pressed.push_back(key);
    };
    ASSERT_TRUE(ShowActive(form));
    int menuLoops = 0;
    ASSERT_NE(SetWindowSubclass(form.Platform().Handle(), CountingMenuLoops, 0,
                                reinterpret_cast<DWORD_PTR>(&menuLoops)),
              FALSE);

    PressKey(form, GetParam().Key, GetParam().Shift);
    ReleaseKey(form, GetParam().Key, GetParam().Shift);
    PressKey(form, {.Code = VK_DOWN});
    ReleaseKey(form, {.Code = VK_DOWN});

    EXPECT_EQ(menuLoops, GetParam().MenuLoops);
    EXPECT_EQ(pressed.empty() ? 0 : pressed.back(), VK_DOWN);
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuKey, ::testing::ValuesIn(MenuKeys),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace zuka::test
