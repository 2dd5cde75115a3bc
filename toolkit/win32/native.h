// What each toolkit name holds on Windows: the window, DIB section or waitable timer behind it,
// and the few conversions between the toolkit's values and the Windows API's. Only the Windows
// toolkit and its tests see it.
#pragma once

#include <chrono>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/graphics.h"
#include "toolkit/timer.h"
#include "toolkit/win32/owned.h"
#include "toolkit/win32/windows.h"

namespace toolkit {

// Finds the face that fonts are made in: DefaultFontName, or the first of StandInFaces that is
// installed.
void ChooseFontFace();
// The GDI font of `font` at `dpi` pixels per inch: a control's font follows the screen, a
// canvas's the bitmap (96). Unantialiased, so that text keeps its exact colour.
[[nodiscard]] win32::OwnedFont FontAt(const TFont& font, int dpi);
// The control whose window `window` is, or nullptr: none once the control is being destroyed.
[[nodiscard]] TControl* ControlOf(HWND window);

// Windows raises a SetTimer interval under 10 ms to 10 ms and rounds it up to the clock's tick,
// 15.6 ms unless a program asks otherwise, and the game falls a pixel a tick. So each timer is a
// waitable timer that keeps the millisecond (TTimer::Native), and the message loop waits on the
// running ones beside the window messages.
struct TApplication::Native {
    // The windows paint through buffers that this keeps for the thread.
    Native() { BufferedPaintInit(); }
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;
    ~Native() { BufferedPaintUnInit(); }

    // Waits up to `milliseconds` for a message or a timer that is due, and returns that timer or
    // nullptr. Throws Exception when Windows cannot wait, where the loop would spin.
    [[nodiscard]] TTimer* Wait(DWORD milliseconds) const;
    // Runs each timer's ticks as they come due, until a message comes or waits.
    void ServeTimersUntilMessage() const;
    void RunDueTimers() const;
    // Dispatches every pending message, each key previewed; false once the loop is to end.
    static bool DispatchPending();

    // The timers switched on, in the order they were.
    std::vector<TTimer*> running;
};

struct TForm::Native {
    explicit Native(TForm& owner);

    [[nodiscard]] HWND Handle() const { return window.get(); }
    // Repaints a rectangle of the client area, given in layout pixels.
    void Invalidate(const TRect& area) const;
    // The message loop calls it for each message before dispatching it. Returns true when the
    // message was a Tab that moved the focus, which then goes no further.
    static bool PreviewMessage(const MSG& message);
    // Dispatches a message, telling the window of a control's menu that it may open.
    static void Dispatch(const MSG& message);

    // The window lives as long as its form, which owns it.
    TForm& form; // NOLINT(cppcoreguidelines-avoid-const-or-ref-data-members)
    // Declared before the window, so freed after it: its controls use them until it is gone.
    win32::OwnedBrush background;
    win32::OwnedFont font;
    win32::OwnedWindow window;
    // The control that had the focus when the window was last deactivated.
    HWND focused{};

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT Receive(UINT message, WPARAM w, LPARAM l);
    // Every picture control in creation order, each over the ones before it.
    void Paint() const;
};

// A control with text is a window of its own, of one of Windows' standard classes. A picture
// control has none: the window it lies on paints it, as Windows' own dialogs paint their static
// pictures, so that a see-through sprite shows what lies under it.
struct TControl::Native {
    [[nodiscard]] HWND Handle() const { return window.get(); }
    // The control's own font, when it has one, and the colour its text is drawn in.
    [[nodiscard]] TColor TextColor(const TForm& form) const {
        return font ? fontColor : form.Font().Color;
    }

    // Declared before the window, so freed after it: Windows has a font given with WM_SETFONT
    // outlive the control that draws with it.
    win32::OwnedFont font;
    TColor fontColor{clWindowText};
    win32::OwnedWindow window;
};

struct TBitmap::Native {
    // A new top-down 32-bit DIB section, so that rows are unpadded and row 0 is the top.
    void Replace(TBitmap& bitmap, int width, int height);
    // GDI may batch its drawing; the pixels are read and written straight after it.
    static void Drawn(TBitmap& bitmap, const TRect& area) {
        GdiFlush();
        bitmap.Changes.Add(area);
    }

    // Declared before the device context that has it selected, so freed after it.
    win32::OwnedBitmap dib;
    win32::OwnedDc dc{CreateCompatibleDC(nullptr)};
};

// The calls a timer is had and armed with, which a test replaces to take the path that an older
// Windows takes, since Wine takes only one.
struct TimerCalls {
    decltype(&CreateWaitableTimerExW) create = CreateWaitableTimerExW;
    decltype(&SetWaitableTimer) arm = SetWaitableTimer;
};
inline TimerCalls Timers;

// The call that begins a buffered paint, which a test makes fail as Windows may.
inline decltype(&BeginBufferedPaint) BeginBuffered = BeginBufferedPaint;

struct TTimer::Native {
    // How the timer keeps its interval, the first that the Windows it runs on allows.
    enum class Path {
        // High-resolution and periodic: Windows 10 1803 and later.
        Periodic,
        // High-resolution, but Windows 10 1809 refuses it a period (ERROR_INVALID_PARAMETER), so
        // it is armed again at each tick for an absolute time.
        Rearmed,
        // A plain periodic timer where the flag is refused (before 1803), with the system's
        // timer resolution raised to 1 ms for the program's life; armed again at each tick too
        // where it is refused a period.
        Plain,
    };

    // Arms the timer for `interval` milliseconds from now.
    void Arm(int interval);
    // The message loop calls it as the timer's wait is satisfied, before its tick.
    void Elapsed(int interval);

    win32::OwnedHandle handle;
    Path path{Path::Periodic};
    // When a rearmed timer is next due.
    std::chrono::steady_clock::time_point due;
};

} // namespace toolkit
