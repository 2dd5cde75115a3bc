// A millisecond timer whose ticks run OnTimer on the window's thread.
#pragma once

#include <QTimer>

#include "types.h"

namespace vcl {

class TTimer : public TObject {
public:
    TTimer();

    [[nodiscard]] bool Enabled() const { return enabled_; }
    // Switching on a timer that is already on changes nothing, so it keeps its rhythm.
    void SetEnabled(bool enabled);

    [[nodiscard]] int Interval() const { return interval_; }
    void SetInterval(int milliseconds);

    // Milliseconds until the next tick, or -1 while the timer is off.
    [[nodiscard]] int RemainingTime() const { return timer_.remainingTime(); }

    TNotifyEvent OnTimer;

    // Runs one tick now, as the timer would.
    void Tick();

private:
    void Update();

    QTimer timer_;
    bool enabled_{true};
    int interval_{1000};
};

} // namespace vcl
