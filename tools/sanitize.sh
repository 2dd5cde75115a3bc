#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer (leak checks included) and
# UndefinedBehaviorSanitizer into build-asan/, and runs the unit tests there: any report fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${ZUKA_ASAN_BUILD_DIR:-$root/build-asan}")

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
jobs=$(nproc)
cmake --build "$build" -j"$jobs" --target zuka_tests artgen zuka_icon_check

# The test program's cases run in GoogleTest's shards, one process a core, as under Wine: the
# sanitizers and Qt cost each process about half a second to start, so a process for each of
# its 400 cases, as ctest runs them, takes more than ten times the cases' own time. The other
# unit tests run under ctest, as ever.
# shellcheck disable=SC2016 # jq's own variables
ctest --test-dir "$build" --show-only=json-v1 -L unit | jq -r --arg program "$build/tests/zuka_tests" '
    .tests[] | select(.command[0] != $program) | .name' >"$build/other-unit-tests"
ctest --test-dir "$build" --show-only=json-v1 -L unit |
    jq -r --arg program "$build/tests/zuka_tests" '[.tests[] | select(.command[0] == $program)] | length' \
        >"$build/program-unit-tests"
status=0
if [[ -s "$build/other-unit-tests" ]]; then
    ctest --test-dir "$build" --output-on-failure -j"$jobs" -L unit \
        -R "^($(paste -sd '|' "$build/other-unit-tests"))\$" || status=1
fi
pids=()
for ((shard = 0; shard < jobs; ++shard)); do
    (cd "$build/tests" && GTEST_TOTAL_SHARDS=$jobs GTEST_SHARD_INDEX=$shard \
        ./zuka_tests --gtest_also_run_disabled_tests >"$build/shard-$shard.log" 2>&1) &
    pids+=($!)
done
ran=0
for ((shard = 0; shard < jobs; ++shard)); do
    if wait "${pids[$shard]}"; then
        echo "zuka_tests, shard $((shard + 1)) of $jobs: $(grep -E '^\[==========\] [0-9]+ tests? from' "$build/shard-$shard.log")"
    else
        echo "zuka_tests, shard $((shard + 1)) of $jobs failed; its output:" >&2
        cat "$build/shard-$shard.log" >&2
        status=1
    fi
    count=$(sed -nE 's/^\[==========\] ([0-9]+) tests? from .* ran\..*/\1/p' \
        "$build/shard-$shard.log" | head -n1)
    ran=$((ran + ${count:-0}))
done
# Every case that the test program lists (and ctest would have run) ran in one shard or another.
listed=$(cat "$build/program-unit-tests")
if ((ran != listed)); then
    echo "sanitize: the shards ran $ran of the test program's $listed cases" >&2
    status=1
fi
exit "$status"
