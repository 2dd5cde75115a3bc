#include "toolkit/qt/native.h"

namespace toolkit {

TTimer::TTimer() : native_(std::make_unique<Native>()) {
    // A coarse timer may stretch 8 ms to 10 or more, and the game falls a pixel a tick.
    native_->timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&native_->timer, &QTimer::timeout, [this] { Tick(); });
}

TTimer::~TTimer() = default;

void TTimer::Start() {
    native_->timer.start(interval_);
}

void TTimer::Stop() {
    native_->timer.stop();
    native_->timer.setInterval(interval_);
}

} // namespace toolkit
