#!/usr/bin/env bash
# Builds the 64-bit Windows program on Debian 12 or 13: installs the cross-compiler and the tools
# it needs (tools/setup.sh windows), fetches libjpeg-turbo's Debian source into the build folder
# once, and builds build-win/zuka.exe and the portable zip beside it.
#   bash tools/windows.sh          the program and the zip, in build-win/
#   bash tools/windows.sh --test   also Wine: the program and its tests in build-win-test/, and
#                                  ctest there: the unit tests under Wine on an X server of their
#                                  own, and the end-to-end tests of the program under Wine
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# Nothing of the environment this was started from reaches the build (CFLAGS, a locale) or the
# tests, except a SOURCE_DATE_EPOCH that the caller sets to date the zip by.
if [[ ! -v ZUKA_CLEAN_ENVIRONMENT ]]; then
    exec env -i ZUKA_CLEAN_ENVIRONMENT=1 PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        ${SOURCE_DATE_EPOCH:+SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH"} bash "$0" "$@"
fi

testing=false
case ${1:-} in
"") ;;
--test) testing=true ;;
*)
    echo "usage: windows.sh [--test]" >&2
    exit 2
    ;;
esac

if $testing; then
    bash "$root/tools/setup.sh" windows-test
    build=$root/build-win-test
else
    bash "$root/tools/setup.sh" windows
    build=$root/build-win
fi

# fetch_source PACKAGE FOLDER, shared with tools/lint.sh, which configures a Windows tree too.
# shellcheck source=tools/debian_source.sh
source "$root/tools/debian_source.sh"

mkdir -p "$build/_deps"
fetch_source libjpeg-turbo "$build/_deps/libjpeg-turbo-src"

jobs=$(nproc)
toolchain=$root/cmake/mingw-w64-x86_64.cmake
if $testing; then
    # The end-to-end tests under Wine read the screen with the probe of the Linux test build,
    # configured as tools/test.sh configures it, so that neither rebuilds the other's tree.
    linux=${ZUKA_TEST_BUILD_DIR:-$root/build-test}
    cmake -S "$root" -B "$linux" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS >/dev/null
    cmake --build "$linux" -j"$jobs" --target zuka_probe
    # The standard library checks its indices here, as in the Linux test build.
    # tools/lint.sh reads the Windows sources' compile commands here.
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS \
        -DZUKA_BUILD_TESTS=ON -DZUKA_E2E_PROBE="$linux/tests/e2e/zuka_probe" \
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
    cmake --build "$build" -j"$jobs"
    # Each test runs under tools/wine_run.sh, with a Wine prefix, home and X server of its own.
    ctest --test-dir "$build" --output-on-failure -j"$jobs"
else
    # The zip is dated by the commit, unless the caller says otherwise.
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DZUKA_BUILD_TESTS=OFF
    cmake --build "$build" -j"$jobs" --target zuka_zip
    zip=("$build"/zuka-*-windows-x64.zip)
    echo "The program: $build/zuka.exe ($(stat -c %s "$build/zuka.exe") bytes)"
    echo "The zip: ${zip[0]} ($(stat -c %s "${zip[0]}") bytes)"
fi
