#!/usr/bin/env bash
# Builds the fuzz targets of the picture loaders with clang into build-fuzz/ and runs them
# side by side for a bounded time, FUZZ_SECONDS each (60 by default), from seeds made of the
# pictures in res/. A crash, a leak, a read out of bounds, a hang or an unexpected exception fails
# the run and leaves the input in build-fuzz/findings/, to be added to tests/data/ with a case in
# tests/unit/test_loader_regressions.cpp. Those inputs are not seeds here: the worst of them take
# a second each, which the fuzzer would spend again on many of its mutations.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZUKA_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}

bash "$root/tools/setup.sh" fuzz
CXX=clang++ cmake -S "$root/fuzz" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"

# Qt's bitmap reader warns about every malformed header; the fuzzer's own report is what counts.
export QT_LOGGING_RULES="*.warning=false"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# The dictionary of target $1: the web's reader shares the bitmaps' words.
dict() {
    if [[ $1 == web_dib ]]; then echo "$root/fuzz/dib.dict"; else echo "$root/fuzz/$1.dict"; fi
}

# Runs target $1 on the seeds given after it; its log goes to $build/$1.log.
fuzz() {
    local name=$1
    shift
    local seeds=$build/seeds/$name corpus=$build/corpus/$name
    rm -rf "$seeds"
    mkdir -p "$seeds" "$corpus" "$build/findings"
    cp "$@" "$seeds/"
    "$build/fuzz_$name" "$corpus" "$seeds" -dict="$(dict "$name")" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/findings/$name-" >"$build/$name.log" 2>&1
}

# Small pictures decode fast and so get mutated more: the top-left 48 x 48 pixels of each
# background, in each coding that libjpeg reads, besides the whole files.
pictures=$build/seed-pictures
rm -rf "$pictures"
mkdir -p "$pictures"
for f in "$root"/res/*.jpg; do
    n=$(basename "$f" .jpg)
    for coding in "" -progressive -arithmetic -grayscale "-restart 1" -optimize; do
        # shellcheck disable=SC2086 # a coding may be two words
        jpegtran -crop 48x48+0+0 $coding "$f" >"$pictures/$n-48${coding// /}.jpg"
    done
done

fuzz jpeg "$root"/res/*.jpg "$pictures"/*.jpg &
pids=($!)
fuzz dib "$root"/res/*.dib &
pids+=($!)
# The web toolkit's reader of the same bitmaps.
fuzz web_dib "$root"/res/*.dib &
pids+=($!)
status=0
names=(jpeg dib web_dib)
for i in 0 1 2; do
    name=${names[$i]}
    if wait "${pids[$i]}"; then
        echo "fuzz_$name: no finding in $seconds s"
    else
        echo "fuzz_$name found a fault; the end of its log:" >&2
        tail -n 60 "$build/$name.log" >&2
        status=1
    fi
    grep -E '^Done [0-9]+ runs' "$build/$name.log" || true
done
exit "$status"
