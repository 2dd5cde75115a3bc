#!/usr/bin/env bash
# Installs what the tests need, builds the game and its tests into build-test/, and runs every
# test: the unit tests without a screen, and the end-to-end tests of the real window on an X
# server (bare, under a window manager, scaled) and natively on Wayland.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZUKA_TEST_BUILD_DIR:-$root/build-test}
bash "$root/tools/setup.sh" test
# The standard library checks its indices here: the well is a std::array, and a cell read one
# past its column would otherwise stay inside the state record, unseen.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS
cmake --build "$build" -j"$(nproc)"
# The tests see nothing of the environment this was started from; each sets what it needs.
env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
