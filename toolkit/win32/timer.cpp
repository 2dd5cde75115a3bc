#include <algorithm>
#include <chrono>
#include <string>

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

[[noreturn]] void Refused(const std::string& what) {
    throw Exception(what + " (Windows error " + std::to_string(GetLastError()) + ")");
}

// Without it a plain waitable timer lands on the system's clock tick, 15.6 ms, and the pair
// falls at half speed.
class RaisedResolution {
public:
    RaisedResolution() {
        if (timeBeginPeriod(1) != TIMERR_NOERROR) {
            throw Exception("the system's timer resolution cannot be raised to 1 ms");
        }
    }
    RaisedResolution(const RaisedResolution&) = delete;
    RaisedResolution& operator=(const RaisedResolution&) = delete;
    ~RaisedResolution() { timeEndPeriod(1); }
};

void RaiseResolutionForTheProgram() {
    static const RaisedResolution raised;
}

// A time left on the steady clock as a waitable timer's relative due time: negative, in units of
// 100 ns, and never zero or later than now, which would be taken as an absolute time.
LARGE_INTEGER DueIn(std::chrono::steady_clock::duration left) {
    const auto units = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count() / 100;
    LARGE_INTEGER due{};
    due.QuadPart = -std::max<LONGLONG>(units, 1);
    return due;
}

} // namespace

TTimer::TTimer() : native_(std::make_unique<Native>()) {
    native_->handle.reset(Timers.create(nullptr, nullptr, HighResolution, TIMER_ALL_ACCESS));
    if (!native_->handle) {
        native_->handle.reset(Timers.create(nullptr, nullptr, 0, TIMER_ALL_ACCESS));
        if (!native_->handle) {
            Refused("a timer cannot be made");
        }
        native_->path = Native::Path::Plain;
        RaiseResolutionForTheProgram();
    }
}

TTimer::~TTimer() {
    if (enabled_ && Application != nullptr) {
        Stop();
    }
}

void TTimer::Native::Arm(int interval) {
    const auto step = std::chrono::milliseconds(interval);
    if (path != Path::Rearmed) {
        const LARGE_INTEGER first = DueIn(step);
        if (Timers.arm(handle.get(), &first, interval, nullptr, nullptr, FALSE) != FALSE) {
            return;
        }
        if (path == Path::Plain) {
            Refused("the timer cannot be set going");
        }
        path = Path::Rearmed;
    }
    // Kept on the steady clock rather than armed for an absolute time of day, which Windows
    // moves with every change of the system's clock.
    due = std::chrono::steady_clock::now() + step;
    const LARGE_INTEGER first = DueIn(step);
    if (Timers.arm(handle.get(), &first, 0, nullptr, nullptr, FALSE) == FALSE) {
        Refused("the timer cannot be set going");
    }
}

void TTimer::Native::Elapsed(int interval) {
    if (path != Path::Rearmed) {
        return;
    }
    // The next tick in the rhythm that is still ahead: ticks missed are skipped, as a periodic
    // timer skips them, rather than coming in a burst.
    const auto step = std::chrono::milliseconds(interval);
    const auto now = std::chrono::steady_clock::now();
    due += step;
    if (due <= now) {
        due += ((now - due) / step + 1) * step;
    }
    const LARGE_INTEGER next = DueIn(due - now);
    if (Timers.arm(handle.get(), &next, 0, nullptr, nullptr, FALSE) == FALSE) {
        Refused("the timer cannot be set going again");
    }
}

void TTimer::Start() {
    std::vector<TTimer*>& running = RunningTimers();
    native_->Arm(interval_);
    if (std::ranges::find(running, this) == running.end()) {
        running.push_back(this);
    }
}

void TTimer::Stop() {
    std::erase(RunningTimers(), this);
    // It fails only for a handle gone bad, which the message loop's wait reports.
    CancelWaitableTimer(native_->handle.get());
}

} // namespace toolkit
