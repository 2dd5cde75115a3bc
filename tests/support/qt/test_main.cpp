// The test program's entry on Qt: a clean environment, and one application object for every
// test, without a screen.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/qt/clean_environment.h"
#include "support/run_tests.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
    // Also when the build lists the tests, which runs this program outside CTest.
    const QTemporaryDir home = zuka::test::CleanEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    toolkit::TApplication application(argc, argv);
    application.Initialize();
    return zuka::test::RunTests(application);
}
