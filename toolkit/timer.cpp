#include "timer.h"

#include "application.h"

namespace toolkit {

TTimer::TTimer() {
    // A coarse timer may stretch 8 ms to 10 or more; the game's speed is one pixel per tick.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    Update();
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled != enabled_) {
        enabled_ = enabled;
        Update();
    }
}

void TTimer::SetInterval(int milliseconds) {
    if (milliseconds != interval_) {
        interval_ = milliseconds;
        timer_.stop();
        Update();
    }
}

void TTimer::Update() {
    if (enabled_ && interval_ > 0) {
        if (!timer_.isActive()) {
            timer_.start(interval_);
        }
    } else {
        timer_.stop();
    }
}

void TTimer::Tick() {
    if (OnTimer) {
        CallGuarded([this] { OnTimer(this); });
    }
}

} // namespace toolkit
