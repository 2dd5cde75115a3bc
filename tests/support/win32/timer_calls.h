// The timer calls as an older Windows answers them, which the Windows toolkit's timer takes in
// place of Wine's to go the way it goes there: the tests of each way and the tick-rate measure.
#pragma once

#include <ostream>

#include "toolkit/win32/native.h"
#include "toolkit/win32/windows.h"

namespace zuka::test {

// CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, which Windows before 10 1803 refuses.
inline constexpr DWORD HighResolutionFlag = 0x00000002;

inline HANDLE WINAPI RefuseHighResolution(LPSECURITY_ATTRIBUTES attributes, LPCWSTR name,
                                          DWORD flags, DWORD access) {
    if ((flags & HighResolutionFlag) != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateWaitableTimerExW(attributes, name, flags, access);
}

// As Windows 10 1809 answers a high-resolution timer armed with a period.
inline BOOL WINAPI RefusePeriod(HANDLE timer, const LARGE_INTEGER* due, LONG period,
                                PTIMERAPCROUTINE routine, LPVOID argument, BOOL resume) {
    if (period != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return SetWaitableTimer(timer, due, period, routine, argument, resume);
}

// The calls of each way, named.
struct TTimerWay {
    const char* Name{};
    toolkit::TimerCalls Calls;
    toolkit::TTimer::Native::Path Expected{};
};

inline const TTimerWay TimerWays[] = {
    {.Name = "HighResolutionAndPeriodic",
     .Calls = {},
     .Expected = toolkit::TTimer::Native::Path::Periodic},
    {.Name = "HighResolutionRefusedAPeriod",
     .Calls = {.create = CreateWaitableTimerExW, .arm = RefusePeriod},
     .Expected = toolkit::TTimer::Native::Path::Rearmed},
    {.Name = "HighResolutionRefused",
     .Calls = {.create = RefuseHighResolution, .arm = SetWaitableTimer},
     .Expected = toolkit::TTimer::Native::Path::Plain},
};

// A way shown by its name in a test's report.
inline void PrintTo(const TTimerWay& way, std::ostream* out) {
    *out << way.Name;
}

// The toolkit's timer calls replaced while it lives.
class TReplacedTimerCalls {
public:
    explicit TReplacedTimerCalls(toolkit::TimerCalls calls) : kept_(toolkit::Timers) {
        toolkit::Timers = calls;
    }
    TReplacedTimerCalls(const TReplacedTimerCalls&) = delete;
    TReplacedTimerCalls& operator=(const TReplacedTimerCalls&) = delete;
    ~TReplacedTimerCalls() { toolkit::Timers = kept_; }

private:
    toolkit::TimerCalls kept_;
};

} // namespace zuka::test
