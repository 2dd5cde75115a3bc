// What every platform's test program does once its application object exists.
#pragma once

namespace toolkit {
class TApplication;
}

namespace zuka::test {

// Has `application` record the exceptions it would show (ShownExceptions) instead of opening a
// modal box, which would block the tests, then runs every test; returns GoogleTest's status.
[[nodiscard]] int RunTests(toolkit::TApplication& application);

} // namespace zuka::test
