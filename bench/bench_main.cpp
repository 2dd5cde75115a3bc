// The benchmark program's entry: one application object without a screen, then every benchmark.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#include "toolkit/application.h"

int main(int argc, char** argv) {
    // Without a screen unless one is asked for.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    toolkit::TApplication application(argc, argv);
    application.Initialize();
    // A figure taken while the game reports an error would measure the error path.
    application.ExceptionDisplay = [](const std::string& message) {
        std::cerr << "zuka_bench: " << message << '\n';
        std::abort();
    };
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
