#!/usr/bin/env bash
# Installs what building and playing the game need, builds it into build/ and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh" play
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DZUKA_BUILD_TESTS=OFF
cmake --build "$root/build" -j"$(nproc)" --target zuka
exec "$root/build/zuka"
