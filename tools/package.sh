#!/usr/bin/env bash
# Installs what building the Debian package needs, builds the game in Release into build-deb/
# (or the folder given) and makes the package there. Prints the package's path last.
# Usage: bash tools/package.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(readlink -f "${1:-$root/build-deb}")
bash "$root/tools/setup.sh" package
# Built with the flags Debian builds its own packages with, hardening included (a read-only
# global offset table, fortified string functions, stack protection).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# Only the program and its documents go into the package, so only they are built: without the
# install's dependency on "all", cpack builds nothing else.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZUKA_BUILD_TESTS=OFF \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j"$(nproc)" --target zuka >/dev/null
rm -rf "$build/deb"
(cd "$build" && cpack -G DEB -B "$build/deb" >/dev/null)
debs=("$build"/deb/zuka_*.deb)
if ((${#debs[@]} != 1)) || [[ ! -f "${debs[0]}" ]]; then
    echo "package.sh: cpack made ${debs[*]}, not one zuka_*.deb" >&2
    exit 1
fi
echo "${debs[0]}"
