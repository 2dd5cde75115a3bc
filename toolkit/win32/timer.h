// A millisecond timer whose ticks run OnTimer on the window's thread.
#pragma once

#include <vector>

#include "toolkit/types.h"
#include "toolkit/win32/owned.h"

namespace toolkit {

// Windows raises a SetTimer interval under 10 ms to 10 ms and rounds it up to the clock's tick,
// 15.6 ms unless a program asks otherwise, and the game falls a pixel a tick. So the timer is a
// high-resolution waitable timer, which keeps a few milliseconds, and the message loop waits on
// it beside the window messages.
class TTimer final : public TObject {
public:
    TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;
    ~TTimer() override;

    // Switching on a timer that is already on changes nothing, so it keeps its rhythm.
    void SetEnabled(bool enabled);
    void SetInterval(int milliseconds);
    [[nodiscard]] bool Enabled() const { return enabled_; }
    [[nodiscard]] int Interval() const { return interval_; }

    TNotifyEvent OnTimer;

    // What the timer runs when its interval is up; tests give the ticks with it.
    void Tick();

    // The timers switched on, whose handles the message loop waits on.
    static const std::vector<TTimer*>& Running();
    [[nodiscard]] HANDLE Handle() const { return handle_.get(); }

private:
    void Arm();

    win32::OwnedHandle handle_;
    int interval_{1000};
    bool enabled_{false};
};

} // namespace toolkit
