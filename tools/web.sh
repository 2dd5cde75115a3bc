#!/usr/bin/env bash
# Builds the game for the browser into build-web/ (ZUKA_WEB_BUILD_DIR), installing what it needs:
#   build-web/zuka.html   one file that plays when opened from the disk
#   build-web/zuka/       the same game as a folder for a web server (index.html, zuka.js,
#                         zuka.wasm)
# Usage: tools/web.sh            builds both
#        tools/web.sh serve [PORT]  builds, then serves the folder on 127.0.0.1 (port 8080 by
#                                   default) and prints its address, until stopped
#        tools/web.sh test          builds, then runs the tests in headless Chromium: the
#                                   end-to-end test of the page from the disk and served
# The first build fetches libjpeg-turbo's Debian source (apt-get source) and builds it for wasm.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZUKA_WEB_BUILD_DIR:-$root/build-web}
mkdir -p "$build"
build=$(cd "$build" && pwd)
jobs=${ZUKA_JOBS:-4}

bash "$root/tools/setup.sh" web
if [[ ${1:-} == test ]]; then
    # The screenshots are read by the desktop tests' probe, built for Linux as the Windows
    # tests' is.
    bash "$root/tools/setup.sh" web-test
    command -v npm >/dev/null || bash "$root/tools/setup.sh" web-npm
fi
# emscripten's tools look for their node modules (acorn) where Debian installs them, which a
# node of another origin does not search.
export NODE_PATH=/usr/share/nodejs
# shellcheck source=SCRIPTDIR/debian_source.sh
source "$root/tools/debian_source.sh"
fetch_source libjpeg-turbo "$build/_deps/libjpeg-turbo-src"

# What the build writes does not depend on the umask, the time zone or the locale of the shell.
umask 022
export TZ=UTC LC_ALL=C.UTF-8 SOURCE_DATE_EPOCH=0
emcmake cmake -S "$root" -B "$build/game" -DCMAKE_BUILD_TYPE=Release -DZUKA_BUILD_TESTS=OFF \
    -DZUKA_TURBOJPEG_SOURCE_DIR="$build/_deps/libjpeg-turbo-src" >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build/game" -j"$jobs" --target zuka zuka_one_file

cp "$build/game/zuka_one_file.html" "$build/zuka.html.new"
mv "$build/zuka.html.new" "$build/zuka.html"
rm -rf "$build/zuka"
mkdir -p "$build/zuka"
cp "$build/game/zuka.html" "$build/zuka/index.html"
cp "$build/game/zuka.js" "$build/game/zuka.wasm" "$build/zuka/"
echo "web: $build/zuka.html ($(stat -c %s "$build/zuka.html") bytes)"
echo "web: $build/zuka/ ($(cat "$build"/zuka/* | wc -c) bytes)"

if [[ ${1:-} == serve ]]; then
    port=${2:-8080}
    echo "web: serving $build/zuka/ at http://127.0.0.1:$port/ (Ctrl+C stops it)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$build/zuka"
fi

if [[ ${1:-} == test ]]; then
    # puppeteer-core, as tests/support/web/package-lock.json pins it.
    (cd "$root/tests/support/web" && npm ci --ignore-scripts --no-audit --no-fund) \
        >"$build/npm.log" 2>&1 || { cat "$build/npm.log" >&2; exit 1; }
    # The probe alone needs only Qt's picture classes: no test framework, no configure.
    # shellcheck disable=SC2046 # pkg-config gives words of its own
    g++ -std=c++20 -O2 -fPIC "$root/tests/e2e/probe.cpp" $(pkg-config --cflags --libs Qt6Gui) \
        -o "$build/zuka_probe"
    for setting in file served; do
        bash "$root/tests/e2e/web/play.sh" "$setting" "$build" \
            "$build/zuka_probe" "$build/e2e-shots"
    done
fi
