#!/usr/bin/env bash
# Installs what building the Debian package needs, builds the game in Release into build-deb/
# (or the folder given) and makes the package there. Prints the package's path last.
# Usage: bash tools/package.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(readlink -f "${1:-$root/build-deb}")
bash "$root/tools/setup.sh" package
# The package is reproducible: one commit gives the same bytes wherever and whenever it is
# built. Every time in it is the commit's, unless the caller sets one (as Debian's builders do);
# cpack dates the archives and their members by it, Qt's rcc the embedded pictures.
if [[ -z "${SOURCE_DATE_EPOCH:-}" ]]; then
    SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct) ||
        { echo "package.sh: git cannot tell the commit's time in $root; set SOURCE_DATE_EPOCH" >&2
          exit 1; }
fi
export SOURCE_DATE_EPOCH
# The modes of the folders in the package, and of the archive's own members, follow the umask
# that cpack runs with; dpkg-buildpackage sets the same one for the same reason.
umask 022
# Built with the flags Debian builds its own packages with, hardening included (a read-only
# global offset table, fortified string functions, stack protection). They are asked for in the
# source folder, since they map it to "." in what the compiler writes (file names in the debug
# information, which the build id is computed over). The build folder, wherever it lies, is
# mapped to one name too, so that its own name does not reach the program either: inside the
# source folder it would otherwise be written as ./NAME. Of two maps that match, GCC takes the
# one given last, so this one wins over the source folder's.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags=$(cd "$root" && echo "$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)")
ldflags=$(cd "$root" && dpkg-buildflags --get LDFLAGS)
cxxflags+=" -ffile-prefix-map=$build=./build-deb"
# Only the program and its documents go into the package, so only they are built: without the
# install's dependency on "all", cpack builds nothing else.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZUKA_BUILD_TESTS=OFF -DZUKA_PACKAGING=ON \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" -j"$(nproc)" --target zuka >/dev/null
rm -rf "$build/deb"
(cd "$build" && cpack -G DEB -B "$build/deb" >/dev/null)
debs=("$build"/deb/zuka_*.deb)
if ((${#debs[@]} != 1)) || [[ ! -f "${debs[0]}" ]]; then
    echo "package.sh: cpack made ${debs[*]}, not one zuka_*.deb" >&2
    exit 1
fi
echo "${debs[0]}"
