// How long a waitable timer has until it is next due, as the kernel keeps it.
#include <bit>

#include "support/shown.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/windows.h"

namespace zuka::test {

namespace {

// NtQueryTimer's record of class 0, TimerBasicInformation: the time left in units of 100 ns.
struct TTimerBasicInformation {
    LARGE_INTEGER RemainingTime;
    BOOLEAN TimerState;
};
using NtQueryTimerCall = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);

} // namespace

int NextTickIn(const toolkit::TTimer& timer) {
    // The Win32 API has no call for it; ntdll's is documented for drivers and kept by Wine.
    // GetProcAddress gives every function as one type; its bits are the function's address.
    const auto query = std::bit_cast<NtQueryTimerCall>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryTimer"));
    TTimerBasicInformation info{};
    if (query == nullptr ||
        query(timer.Platform().handle.get(), 0, &info, sizeof(info), nullptr) != 0) {
        return -1;
    }
    return static_cast<int>(info.RemainingTime.QuadPart / 10'000);
}

} // namespace zuka::test
