#include <algorithm>

#include "toolkit/win32/native.h"

namespace toolkit {

namespace {

// Windows 10 1803 and later; older headers do not name it yet.
constexpr DWORD HighResolution = 0x00000002;

std::vector<TTimer*>& RunningTimers() {
    if (Application == nullptr) {
        throw Exception("a timer runs only while the application does");
    }
    return Application->Platform().running;
}

} // namespace

TTimer::TTimer() : native_(std::make_unique<Native>()) {
    native_->handle.reset(
        CreateWaitableTimerExW(nullptr, nullptr, HighResolution, TIMER_ALL_ACCESS));
    if (!native_->handle) {
        // Wine does not know the flag, and keeps a plain waitable timer to the millisecond.
        native_->handle.reset(CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS));
    }
    if (!native_->handle) {
        throw Exception("a timer cannot be made");
    }
}

TTimer::~TTimer() {
    if (enabled_ && Application != nullptr) {
        Stop();
    }
}

void TTimer::Start() {
    std::vector<TTimer*>& running = RunningTimers();
    if (std::ranges::find(running, this) == running.end()) {
        running.push_back(this);
    }
    // Due one interval from now, in units of 100 ns, negative for relative; then periodic.
    LARGE_INTEGER due{};
    due.QuadPart = -10'000LL * interval_;
    SetWaitableTimer(native_->handle.get(), &due, interval_, nullptr, nullptr, FALSE);
}

void TTimer::Stop() {
    std::erase(RunningTimers(), this);
    CancelWaitableTimer(native_->handle.get());
}

} // namespace toolkit
