// The test program's entry: one application object for every test, without a screen.
#include <gtest/gtest.h>

#include <QtGlobal>

#include "support/shown_exceptions.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
    // Listing the tests at build time creates the application too, without CTest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    vcl::TApplication application(argc, argv);
    application.Initialize();
    // A modal message box would block the tests.
    application.ExceptionDisplay = [](const std::string& message) {
        zuka::test::ShownExceptions().push_back(message);
    };
    return RUN_ALL_TESTS();
}
