/*
 * Points the application's exception display at the list in ShownExceptions before the first test
 * runs, then hands over to GoogleTest.
 */
#include "support/run_tests.h"

#include <gtest/gtest.h>

#include <string>

#include "support/shown_exceptions.h"
#include "toolkit/application.h"

namespace zuka::test {

int RunTests(toolkit::TApplication& application) {
    application.ExceptionDisplay = [](const std::string& message) {
        ShownExceptions().push_back(message);
    };
    return RUN_ALL_TESTS();
}

} // namespace zuka::test
