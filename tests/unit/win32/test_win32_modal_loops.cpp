// Play under the loops that Windows runs of its own, where the program's message loop does not
// run: the window moved or sized, its menu open, an edit box's menu up.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ostream>
#include <thread>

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

} // namespace
} // namespace zuka::test
