#!/usr/bin/env bash
# The long soak of randomized play: millions of events per seed, on fresh seeds unless given.
#   tests/random/soak.sh [seed ...]
# ZUKA_RANDOM_EVENTS sets the events per seed (5,000,000), ZUKA_SOAK_SEEDS how many fresh seeds
# to draw when none are given (4), ZUKA_BUILD_DIR the build to use (build-test/, built if needed).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${ZUKA_BUILD_DIR:-$root/build-test}
export ZUKA_RANDOM_EVENTS=${ZUKA_RANDOM_EVENTS:-5000000}
export QT_QPA_PLATFORM=offscreen

if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j"$(nproc)" --target zuka_tests

seeds=("$@")
if ((${#seeds[@]} == 0)); then
    for _ in $(seq "${ZUKA_SOAK_SEEDS:-4}"); do
        seeds+=("$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')")
    done
fi

failed=0
for seed in "${seeds[@]}"; do
    if ! ZUKA_RANDOM_SEED=$seed "$build/tests/zuka_tests" \
        --gtest_filter=RandomPlay.KeepsEveryInvariantThroughRandomEvents --gtest_brief=1; then
        failed=1
    fi
done
exit "$failed"
