/*
 * Keeps the timer's switch and interval, and leaves the counting to each platform's Start and
 * Stop.
 */
#include "toolkit/timer.h"

#include <algorithm>

#include "toolkit/application.h"

namespace toolkit {

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    if (enabled) {
        Start();
    } else {
        Stop();
    }
}

void TTimer::SetInterval(int milliseconds) {
    // Stored before Start or Stop, which use it; 0 becomes 1.
    interval_ = std::max(milliseconds, 1);
    if (enabled_) {
        Start();
    } else {
        Stop();
    }
}

void TTimer::Tick() {
    if (OnTimer) {
        CallGuarded([this] { OnTimer(this); });
    }
}

} // namespace toolkit
