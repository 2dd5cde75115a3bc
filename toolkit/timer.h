// A millisecond timer whose ticks run OnTimer on the window's thread.
#pragma once

#include <QTimer>

#include "types.h"

namespace toolkit {

class TTimer : public TObject {
public:
    TTimer();

    // Read back by the rules' tests: Start switches the timer on, and the end of a game off.
    [[nodiscard]] bool Enabled() const { return enabled_; }
    // Switching on a timer that is already on changes nothing, so it keeps its rhythm.
    void SetEnabled(bool enabled);

    // Read back by the window's tests.
    [[nodiscard]] int Interval() const { return interval_; }
    void SetInterval(int milliseconds);

    TNotifyEvent OnTimer;

    // Runs one tick now, as the timer does when its interval is up: the tests give the ticks
    // themselves rather than wait on the clock for them.
    void Tick();

private:
    void Update();

    QTimer timer_;
    bool enabled_{true};
    int interval_{1000};
};

} // namespace toolkit
