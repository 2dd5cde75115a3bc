// A millisecond timer whose ticks run OnTimer on the window's thread.
#pragma once

#include <QTimer>

#include "toolkit/qt/application.h"

namespace toolkit {

class TTimer final : public QTimer, public TObject {
public:
    TTimer() {
        // A coarse timer may stretch 8 ms to 10 or more, and the game falls a pixel a tick.
        setTimerType(Qt::PreciseTimer);
        QObject::connect(this, &QTimer::timeout, [this] { Tick(); });
    }

    // Switching on a timer that is already on changes nothing, so it keeps its rhythm.
    void SetEnabled(bool enabled) {
        if (!enabled) {
            stop();
        } else if (!isActive()) {
            start();
        }
    }
    void SetInterval(int milliseconds) { setInterval(milliseconds); }

    TNotifyEvent OnTimer;

    // What the timer runs when its interval is up; tests give the ticks with it.
    void Tick() {
        if (OnTimer) {
            CallGuarded([this] { OnTimer(this); });
        }
    }
};

} // namespace toolkit
