#include <emscripten.h>

#include "toolkit/web/native.h"

// clang-format off
// The page's own interval, which calls the timer through an exported function: a pump inside
// the tick can then wait for its turn of the event loop, which a call through
// emscripten_set_interval's function pointer cannot.
EM_JS(long, zuka_js_interval, (void* timer, int milliseconds), {
    return setInterval(function() { _zuka_tick(timer); }, milliseconds);
});
EM_JS(void, zuka_js_clear, (long interval), {
    clearInterval(interval);
});
// clang-format on

extern "C" {

EMSCRIPTEN_KEEPALIVE void zuka_tick(toolkit::TTimer* timer) {
    toolkit::TTimer::Native& native = timer->Platform();
    if (native.ticking) {
        return;
    }
    native.ticking = true;
    timer->Tick();
    native.ticking = false;
}
}

namespace toolkit {

TTimer::TTimer() : native_(std::make_unique<Native>()) {}

TTimer::~TTimer() {
    Stop();
}

void TTimer::Start() {
    Stop();
    native_->interval = zuka_js_interval(this, interval_);
}

void TTimer::Stop() {
    if (native_->interval != 0) {
        zuka_js_clear(native_->interval);
        native_->interval = 0;
    }
}

} // namespace toolkit
