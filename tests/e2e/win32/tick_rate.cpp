// A measure, not a test: how many times a second the game's 8 ms timer ticks under Wine in each
// of the Windows toolkit's ways of having it, and inside the loops that Windows runs of its own
// while the window is moved or sized, while its menu is open and while an edit box's menu is up.
// Run it with tools/wine_run.sh; it prints one line a measure.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "support/win32/timer_calls.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/windows.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int Interval = 8;
constexpr auto Span = 1s;

double PerSecond(int ticks, Clock::duration spent) {
    return ticks / std::chrono::duration<double>(spent).count();
}

// The ticks of the program's own message loop, as TApplication::Loop runs it, for Span.
double InTheLoop(const zuka::test::TTimerWay& way) {
    const zuka::test::TReplacedTimerCalls calls(way.Calls);
    toolkit::TTimer timer;
    int ticks = 0;
    timer.OnTimer = [&ticks](toolkit::TObject* /*sender*/) {
        ++ticks;
    };
    timer.SetInterval(Interval);
    timer.SetEnabled(true);
    const auto start = Clock::now();
    while (Clock::now() - start < Span) {
        if (toolkit::TTimer* due = toolkit::Application->Platform().Wait(50)) {
            due->Platform().Elapsed(due->Interval());
            due->Tick();
        }
        static_cast<void>(toolkit::TApplication::Native::DispatchPending());
    }
    return PerSecond(ticks, Clock::now() - start);
}

// The ticks while `enter` runs a modal loop of Windows', which Escape, sent to `window` for as
// long as it lasts once Span has passed, ends.
// Prints the rate and how long the loop lasted, which shows that it was entered.
void InAModalLoop(const char* name, HWND window, const std::function<void()>& enter) {
    toolkit::TTimer timer;
    int ticks = 0;
    // Each tick repaints part of the window, as the game's does.
    const HWND form = GetAncestor(window, GA_ROOT);
    timer.OnTimer = [&ticks, form](toolkit::TObject* /*sender*/) {
        ++ticks;
        const RECT moved{0, 0, 32, 32};
        InvalidateRect(form, &moved, FALSE);
    };
    timer.SetInterval(Interval);
    timer.SetEnabled(true);
    std::atomic<bool> ended{false};
    std::thread escape([&ended, window] {
        std::this_thread::sleep_for(Span);
        while (!ended) {
            PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
            PostMessageW(window, WM_KEYUP, VK_ESCAPE, 0);
            std::this_thread::sleep_for(100ms);
        }
    });
    const auto start = Clock::now();
    enter();
    const auto spent = Clock::now() - start;
    ended = true;
    escape.join();
    std::printf("%-30s %6.1f ticks/s in %.2f s\n", name, PerSecond(ticks, spent),
                std::chrono::duration<double>(spent).count());
}

} // namespace

int main(int argc, char** argv) {
    toolkit::TApplication application(argc, argv);
    application.Initialize();
    for (const zuka::test::TTimerWay& way : zuka::test::TimerWays) {
        std::printf("%-30s %6.1f ticks/s\n", way.Name, InTheLoop(way));
    }

    auto& form = application.CreateForm<toolkit::TForm>();
    form.SetClientSize(240, 300);
    auto* edit = new toolkit::TEdit(form);
    form.Show();
    const HWND window = form.Platform().Handle();
    const HWND box = edit->Platform().Handle();
    InAModalLoop("WindowMoved", window,
                 [window] { SendMessageW(window, WM_SYSCOMMAND, SC_MOVE, 0); });
    InAModalLoop("WindowSized", window,
                 [window] { SendMessageW(window, WM_SYSCOMMAND, SC_SIZE | WMSZ_BOTTOMRIGHT, 0); });
    InAModalLoop("WindowMenuOpen", window,
                 [window] { SendMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, VK_SPACE); });
    // A right click, through the program's own message loop.
    InAModalLoop("EditBoxMenuOpen", box, [box] {
        PostMessageW(box, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(4, 4));
        PostMessageW(box, WM_RBUTTONUP, 0, MAKELPARAM(4, 4));
        static_cast<void>(toolkit::TApplication::Native::DispatchPending());
    });
    return 0;
}
