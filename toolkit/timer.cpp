#include "timer.h"

#include "application.h"

namespace toolkit {

TTimer::TTimer() {
    // A coarse timer may stretch 8 ms to 10 or more, and the game falls one pixel a tick.
    setTimerType(Qt::PreciseTimer);
    QObject::connect(this, &QTimer::timeout, [this] { Tick(); });
    start(1000);
}

void TTimer::SetEnabled(bool enabled) {
    if (!enabled) {
        stop();
    } else if (!isActive()) {
        start();
    }
}

void TTimer::Tick() {
    if (OnTimer) {
        CallGuarded([this] { OnTimer(this); });
    }
}

} // namespace toolkit
