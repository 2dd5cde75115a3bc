// The test program's entry: one application object for every test, without a screen.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/clean_environment.h"
#include "support/shown_exceptions.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
    // Also when the build lists the tests, which runs this program outside CTest.
    const QTemporaryDir home = zuka::test::CleanEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    toolkit::TApplication application(argc, argv);
    application.Initialize();
    // A modal message box would block the tests.
    application.ExceptionDisplay = [](const std::string& message) {
        zuka::test::ShownExceptions().push_back(message);
    };
    return RUN_ALL_TESTS();
}
