// A millisecond timer whose ticks run OnTimer on the window's thread.
#pragma once

#include <memory>

#include "toolkit/types.h"

namespace toolkit {

class TTimer final : public TObject {
public:
    TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;
    ~TTimer() override;

    // Switching on a timer that is already on changes nothing, so it keeps its rhythm.
    void SetEnabled(bool enabled);
    // At least 1 ms; a timer that is on starts its new interval now.
    void SetInterval(int milliseconds);
    [[nodiscard]] bool Enabled() const { return enabled_; }
    [[nodiscard]] int Interval() const { return interval_; }

    TNotifyEvent OnTimer;

    // What the timer runs when its interval is up.
    void Tick();

    // The platform's timer.
    struct Native;
    [[nodiscard]] Native& Platform() const { return *native_; }

private:
    // Each platform's: the timer set going with its interval from now, and stopped, holding its
    // interval; a stopped timer may be stopped again.
    void Start();
    void Stop();

    std::unique_ptr<Native> native_;
    int interval_{1000};
    bool enabled_{false};
};

} // namespace toolkit
