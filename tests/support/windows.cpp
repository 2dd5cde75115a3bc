/*
 * Brings a test's window up within one call to process events.
 */
#include "support/windows.h"

#include <QApplication>
#include <QWindow>

namespace zuka::test {

bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    // The handle is null for a widget without a native window.
    return window.windowHandle() != nullptr && window.windowHandle()->isExposed() &&
           window.isActiveWindow();
}

} // namespace zuka::test
