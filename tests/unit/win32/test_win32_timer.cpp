// The three ways the Windows toolkit has its timer, each taken as the Windows it is made for
// would take it: the calls that such a Windows refuses are made to fail, since Wine takes only
// the first way.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/mentions.h"
#include "support/pump_until.h"
#include "support/shown.h"
#include "support/win32/timer_calls.h"
#include "toolkit/application.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/windows.h"

namespace zuka::test {
namespace {

using namespace std::chrono_literals;

HANDLE WINAPI RefuseEveryTimer(LPSECURITY_ATTRIBUTES /*attributes*/, LPCWSTR /*name*/,
                               DWORD /*flags*/, DWORD /*access*/) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
}

BOOL WINAPI RefuseEveryArming(HANDLE /*timer*/, const LARGE_INTEGER* /*due*/, LONG /*period*/,
                              PTIMERAPCROUTINE /*routine*/, LPVOID /*argument*/, BOOL /*resume*/) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
}

class TimerPath : public ::testing::TestWithParam<TTimerWay> {};

// Catches a way whose ticks stop after the first (a rearmed timer not armed again), never come,
// go on once the timer is off, or start afresh when it is switched on again while it runs.
TEST_P(TimerPath, TicksComeKeepTheirRhythmAndStop) {
    const TReplacedTimerCalls calls(GetParam().Calls);
    toolkit::TTimer timer;
    int ticks = 0;
    timer.OnTimer = [&ticks](toolkit::TObject* /*sender*/) {
        ++ticks;
    };
    timer.SetInterval(8);
    timer.SetEnabled(true);
    ASSERT_TRUE(PumpUntil([&ticks] { return ticks >= 5; }, 10s))
        << "the ticks stopped at " << ticks;
    EXPECT_EQ(timer.Platform().path, GetParam().Expected);

    timer.SetInterval(1000);
    std::this_thread::sleep_for(100ms);
    const int before = NextTickIn(timer);
    ASSERT_LT(before, 1000) << "time passed, so the tick is nearer";
    timer.SetEnabled(true);
    EXPECT_LE(NextTickIn(timer), before);

    timer.SetInterval(8);
    timer.SetEnabled(false);
    const int ticked = ticks;
    PumpUntil([] { return false; }, 200ms);
    EXPECT_EQ(ticks, ticked);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerPath, ::testing::ValuesIn(TimerWays),
                         [](const auto& info) { return std::string(info.param.Name); });

// Catches a timer that cannot be had, or cannot be set going, failing silently: the pair would
// never fall.
TEST(TimerUnavailable, IsAnExceptionThatSaysSo) {
    {
        const TReplacedTimerCalls calls({.create = RefuseEveryTimer, .arm = SetWaitableTimer});
        try {
            const toolkit::TTimer timer;
            ADD_FAILURE() << "a timer was made with every timer refused";
        } catch (const toolkit::Exception& e) {
            EXPECT_TRUE(Mentions(e.what(), "timer cannot be made"));
        }
    }
    const TReplacedTimerCalls calls({.create = CreateWaitableTimerExW, .arm = RefuseEveryArming});
    toolkit::TTimer timer;
    try {
        timer.SetEnabled(true);
        ADD_FAILURE() << "a timer was set going with every arming refused";
    } catch (const toolkit::Exception& e) {
        EXPECT_TRUE(Mentions(e.what(), "cannot be set going"));
    }
}

} // namespace
} // namespace zuka::test
