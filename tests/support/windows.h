// Showing a window in a test without waiting on the clock.
#pragma once

#include <QWidget>

namespace zuka::test {

// Shows the top-level `window`, activates it and handles the events that follow; the offscreen
// platform exposes and activates a window within them. Returns whether it is now exposed and
// active: only an active window reports which control has the focus.
[[nodiscard]] bool ShowActive(QWidget& window);

} // namespace zuka::test
