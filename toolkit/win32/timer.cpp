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

// Arms `timer` to be due once, `left` from now: as a relative due time, negative, in units of
// 100 ns, and never zero, which would be taken as an absolute time.
void ArmOnce(HANDLE timer, std::chrono::steady_clock::duration left) {
    LARGE_INTEGER due{};
    due.QuadPart = -std::max<LONGLONG>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(left).count() / 100, 1);
    if (Timers.arm(timer, &due, 0, nullptr, nullptr, FALSE) == FALSE) {
        Refused("the timer cannot be set going");
    }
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
    LARGE_INTEGER first{};
    first.QuadPart = -10'000LL * interval;
    if (path == Path::Rearmed ||
        Timers.arm(handle.get(), &first, interval, nullptr, nullptr, FALSE) == FALSE) {
        // Kept on the steady clock rather than armed for an absolute time of day, which Windows
        // moves with every change of the system's clock.
        path = Path::Rearmed;
        due = std::chrono::steady_clock::now() + step;
        ArmOnce(handle.get(), step);
    }
}

void TTimer::Native::Elapsed(int interval) {
    if (path == Path::Rearmed) {
        // The next tick in the rhythm that is still ahead: ticks missed are skipped, as a
        // periodic timer skips them, rather than coming in a burst.
        const auto step = std::chrono::milliseconds(interval);
        const auto now = std::chrono::steady_clock::now();
        due += ((now - due) / step + 1) * step;
        ArmOnce(handle.get(), due - now);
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
