#include "toolkit/win32/timer.h"

#include <algorithm>

#include "toolkit/win32/application.h"

namespace toolkit {

namespace {

// Windows 10 1803 and later; older headers do not name it yet.
constexpr DWORD HighResolution = 0x00000002;

std::vector<TTimer*>& RunningTimers() {
    static std::vector<TTimer*> running;
    return running;
}

} // namespace

TTimer::TTimer() {
    handle_.reset(CreateWaitableTimerExW(nullptr, nullptr, HighResolution, TIMER_ALL_ACCESS));
    if (!handle_) {
        // Wine does not know the flag, and keeps a plain waitable timer to the millisecond.
        handle_.reset(CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS));
    }
    if (!handle_) {
        throw Exception("a timer cannot be made");
    }
}

TTimer::~TTimer() {
    SetEnabled(false);
}

const std::vector<TTimer*>& TTimer::Running() {
    return RunningTimers();
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    std::vector<TTimer*>& running = RunningTimers();
    if (enabled) {
        running.push_back(this);
        Arm();
    } else {
        std::erase(running, this);
        CancelWaitableTimer(Handle());
    }
}

void TTimer::SetInterval(int milliseconds) {
    interval_ = std::max(milliseconds, 1);
    if (enabled_) {
        Arm();
    }
}

// NOLINTNEXTLINE(readability-make-member-function-const): it sets the timer its handle owns.
void TTimer::Arm() {
    // Due one interval from now, in units of 100 ns, negative for relative; then periodic.
    LARGE_INTEGER due{};
    due.QuadPart = -10'000LL * interval_;
    SetWaitableTimer(Handle(), &due, interval_, nullptr, nullptr, FALSE);
}

void TTimer::Tick() {
    if (OnTimer) {
        CallGuarded([this] { OnTimer(this); });
    }
}

} // namespace toolkit
