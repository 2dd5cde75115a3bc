#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer (leak checks included) and
# UndefinedBehaviorSanitizer into build-asan/, and runs the unit tests there: any report fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZUKA_ASAN_BUILD_DIR:-$root/build-asan}

# _GLIBCXX_ASSERTIONS checks the indices of std::array, where the well lives: a cell read one
# past its column stays inside the record, out of AddressSanitizer's sight.
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
flags+=" -D_GLIBCXX_ASSERTIONS -O1 -g1"

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

bash "$root/tools/setup.sh" sanitize
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Sanitize \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
# Only what the unit tests run: the test program, the artwork generator and the icon check. The
# build lists the tests by running the test program, so the options above apply there too.
cmake --build "$build" -j"$(nproc)" --target zuka_tests artgen zuka_icon_check
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" -L unit
