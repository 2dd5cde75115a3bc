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

# fetch_source PACKAGE FOLDER: PACKAGE's source as this machine's Debian release ships it (its
# security and point updates included, as installed), unpacked into FOLDER once with Debian's
# patches applied. apt-get works on lists of its own in the build folder: the machine's apt
# configuration stays as it is, and no root is needed.
fetch_source() {
    local package=$1 folder=$2 release keyring work orig debian series name options
    [[ -e "$folder/.fetched" ]] && return 0
    # shellcheck source=/dev/null
    release=$(source /etc/os-release && echo "${VERSION_CODENAME:-}")
    keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    [[ -f "$keyring" ]] || keyring=""
    work=$(mktemp -d "$build/fetch.XXXXXX")
    mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/parts" "$work/download"
    # The mirrors and suites of the machine's own apt sources, whatever their format.
    # shellcheck disable=SC2016 # apt's own placeholders
    apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' |
        awk -v r="$release" -v k="$keyring" '
            $2 ~ ("^" r "(-|$)") && $3 == "main" && !seen[$1 " " $2]++ {
                print "deb-src " (k != "" ? "[signed-by=" k "] " : "") $1 " " $2 " main" }' \
            >"$work/sources.list"
    if [[ -z "$release" || ! -s "$work/sources.list" ]]; then
        echo "windows.sh: no apt source of this machine offers Debian '$release' main" >&2
        exit 1
    fi
    apt=(apt-get -q -o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts="$work/parts"
        -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work/cache")
    # As root, apt would hand the download to its own user, who may not write into the folder.
    [[ $(id -u) -eq 0 ]] && apt+=(-o APT::Sandbox::User=root)
    echo "Fetching the source of $package from this machine's mirror of $release"
    "${apt[@]}" update >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; exit 1; }
    # Some mirrors serve a source package's tarballs but not its .dsc (this one lacks trixie's
    # libjpeg-turbo_2.1.5-4.dsc), which nothing here needs: apt checks every file it fetches
    # against the release's signed index. So apt's status does not count, the tarballs do.
    (cd "$work/download" && "${apt[@]}" source --download-only "$package") >>"$work/apt.log" 2>&1 ||
        true
    orig=$(find "$work/download" -maxdepth 1 -name "${package}_*.orig.tar.*" ! -name '*.asc')
    debian=$(find "$work/download" -maxdepth 1 -name "${package}_*.debian.tar.*")
    if [[ -z "$orig" || -z "$debian" || "$orig" == *$'\n'* || "$debian" == *$'\n'* ]]; then
        cat "$work/apt.log" >&2
        echo "windows.sh: apt-get source $package did not bring one .orig and one .debian tarball" >&2
        exit 1
    fi
    # Unpacked as dpkg-source -x unpacks the 3.0 (quilt) format: the upstream tree, its debian/
    # folder, and the patches in the order of their series, each -p1 unless the series says.
    rm -rf "$folder"
    mkdir -p "$folder"
    tar -xf "$orig" -C "$folder" --strip-components=1
    tar -xf "$debian" -C "$folder"
    series=$folder/debian/patches/series
    if [[ -f "$series" ]]; then
        while read -r name options; do
            [[ -z "$name" || "$name" == "#"* ]] && continue
            # shellcheck disable=SC2086 # the series' options are words of their own
            patch -d "$folder" -s -f ${options:--p1} <"$folder/debian/patches/$name"
        done <"$series"
    fi
    touch "$folder/.fetched"
    rm -rf "$work"
}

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
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS \
        -DZUKA_BUILD_TESTS=ON -DZUKA_E2E_PROBE="$linux/tests/e2e/zuka_probe"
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
