// A millisecond timer whose ticks run OnTimer on the window's thread.
#pragma once

#include <QTimer>

#include "types.h"

namespace toolkit {

class TTimer final : public QTimer {
public:
    // On, every 1000 ms, until told otherwise.
    TTimer();

    // Switching on a timer that is already on changes nothing, so it keeps its rhythm.
    void SetEnabled(bool enabled);
    void SetInterval(int milliseconds) { setInterval(milliseconds); }

    TNotifyEvent OnTimer;

    // What the timer runs when its interval is up: OnTimer, guarded. Tests give the ticks with it
    // rather than wait on the clock.
    void Tick();
};

} // namespace toolkit
