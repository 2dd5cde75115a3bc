#!/usr/bin/env bash
# Configures and builds the benchmarks and the whole-process helpers in Release into build-bench/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh" bench
cmake -S "$root" -B "$root/build-bench" -DCMAKE_BUILD_TYPE=Release \
    -DZUKA_BUILD_BENCHMARKS=ON -DZUKA_BUILD_TESTS=OFF
cmake --build "$root/build-bench" -j"$(nproc)"
