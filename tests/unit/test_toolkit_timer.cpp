// The timer's ticks as they really arrive from the window system: that they come, keep their
// rhythm when the timer is switched on again while it runs, and stop.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/pump_until.h"
#include "support/shown.h"
#include "toolkit/application.h"
#include "toolkit/timer.h"

namespace zuka::test {
namespace {

using namespace std::chrono_literals;

class TimerTicks : public ::testing::Test {
protected:
    void SetUp() override {
        timer_.OnTimer = [this](toolkit::TObject* sender) {
            ++ticks_;
            EXPECT_EQ(sender, &timer_);
        };
    }

    toolkit::TTimer timer_;
    int ticks_{0};
};

// Catches a timer whose ticks never come, or one that goes on ticking once switched off.
TEST_F(TimerTicks, ComeWhileOnAndStopWhenOff) {
    timer_.SetInterval(8);
    timer_.SetEnabled(true);
    EXPECT_TRUE(Running(timer_));
    EXPECT_EQ(IntervalOf(timer_), 8);
    ASSERT_TRUE(PumpUntil([this] { return ticks_ >= 3; }, 10s)) << "the ticks never came";

    timer_.SetEnabled(false);
    EXPECT_FALSE(Running(timer_));
    const int ticked = ticks_;
    // Many intervals long: a timer still on would tick in it.
    PumpUntil([] { return false; }, 200ms);
    EXPECT_EQ(ticks_, ticked);
}

// Catches a timer switched on again while it runs starting its interval afresh, which would
// hold the falling pair back each time the game switches it on.
TEST_F(TimerTicks, KeepTheirRhythmWhenSwitchedOnAgain) {
    timer_.SetInterval(1000);
    timer_.SetEnabled(true);
    std::this_thread::sleep_for(100ms);
    const int before = NextTickIn(timer_);
    ASSERT_LT(before, 1000) << "time passed, so the tick is nearer";

    timer_.SetEnabled(true);

    EXPECT_TRUE(Running(timer_));
    EXPECT_LE(NextTickIn(timer_), before);
    timer_.SetEnabled(false);
}

} // namespace
} // namespace zuka::test
