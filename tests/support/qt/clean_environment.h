// Keeps the test program from seeing what it inherits: a locale, a home with settings, a display
// or a Qt setting must not change a test's outcome.
#pragma once

#include <QTemporaryDir>

namespace zuka::test {

// Removes every locale, display, desktop and Qt variable from the process's environment, gives
// it an empty home and runtime folder of its own, and sets Qt's platform without a screen. Call
// first in main; the home lasts as long as the returned folder.
[[nodiscard]] QTemporaryDir CleanEnvironment();

} // namespace zuka::test
