// The test program's entry on Windows: one application object for every test. Wine, which runs
// it here, gets its environment from the wrapper that starts it.
#include <gtest/gtest.h>

#include "support/run_tests.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    toolkit::TApplication application(argc, argv);
    application.Initialize();
    return zuka::test::RunTests(application);
}
