#!/usr/bin/env bash
# Installs the Debian packages that one or more purposes need, named as arguments:
#   play      building and playing the game
#   test      the unit tests and the end-to-end tests of the real window (play included)
#   lint      the static checks (test, bench, windows and web included: they check every source)
#   sanitize  the unit tests under AddressSanitizer and UBSan (test included)
#   fuzz      the picture loaders under libFuzzer (play included)
#   package   the Debian package and the test of its install (play included)
#   bench     the benchmarks and the whole-process figures (play included)
#   fresh     the test of the README's commands on a fresh Debian tree
#   windows       the 64-bit Windows program and its zip, cross-compiled (tools/windows.sh)
#   windows-test  its tests under Wine (windows and test included)
#   windows-reproducible  the test that two builds give the same zip (windows included)
#   desktops  the end-to-end tests under GNOME and KDE Plasma on Wayland (test included)
#   web       the game as a web page (tools/web.sh)
#   web-test  its tests in headless Chromium (web and play included: the probe of the
#             screenshots is built with Qt)
#   web-npm   Debian's npm, where the machine's node has none
# Made for Debian 12 (bookworm) with Qt 6.4 and Debian 13 (trixie) with Qt 6.8. Safe to run again:
# it installs only what is missing.
set -euo pipefail

declare -A sets=(
    # Qt's xcb platform plugin comes with libqt6gui6; qt6-wayland lets the game run natively in a
    # Wayland session rather than through Xwayland.
    [play]="cmake g++ make pkg-config qt6-base-dev qt6-wayland libturbojpeg0-dev
            fonts-ipafont-gothic"
    # GoogleTest; libjpeg and libpng for the artwork generator, whose output a test compares with
    # res/; an X server with a window manager, and a Wayland compositor with its key and
    # screenshot tools, for the end-to-end tests; jq reads the compositor's window tree, procps
    # finds and ends what the tests started.
    [test]="libgtest-dev libjpeg62-turbo-dev libpng-dev xvfb xdotool x11-utils openbox sway wtype
            grim jq procps"
    # clang-tidy and cppcheck, and what the key helper of the desktops' tests builds with, so
    # that every source is checked; the Windows sources are checked with the Windows tests'
    # compile commands, configured with the cross-compiler and GoogleTest's sources.
    [lint]="clang clang-tidy cppcheck python3 libwayland-dev plasma-wayland-protocols googletest"
    [sanitize]=""
    # clang with libFuzzer and its sanitizer runtimes, and jpegtran for small seed pictures. The
    # unversioned names are each release's own clang: 14 on Debian 12, 19 on Debian 13.
    [fuzz]="clang libclang-rt-dev libjpeg-turbo-progs"
    # dpkg-shlibdeps needs file; git tells the commit's time, which dates the package; the
    # validators of what the package installs; an X server to start the installed game on.
    [package]="dpkg-dev file git desktop-file-utils appstream pngcheck lintian man-db xvfb xdotool
               x11-utils"
    # The whole-process figures run the game on an X server and watch it through xcb.
    [bench]="libbenchmark-dev libxcb1-dev xvfb xdotool x11-utils"
    [fresh]="debootstrap"
    # mingw-w64 with the POSIX thread model, and windres; patch and xz-utils unpack
    # libjpeg-turbo's Debian source (apt-get source), which the Windows build compiles; git
    # dates the zip.
    [windows]="g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 cmake make zip git patch
               xz-utils"
    # unzip lists the zip's members with their times.
    [windows-reproducible]="unzip"
    # Wine's 64-bit loader, which tools/wine_run.sh runs: wine64 on Debian 12 and 13 alike
    # (Debian 13's wine depends on it and adds only launcher scripts). Wine creates windows only
    # on an X server; GoogleTest's sources; a Japanese face for the labels.
    [windows-test]="wine64 xvfb googletest fonts-ipafont-gothic"
    # A headless GNOME (gnome-shell on mutter, Xwayland, a private D-Bus) and KWin with Breeze,
    # its window frame, showing its screen on the test command's Xvfb, where the screenshots are
    # taken; gdbus asks KWin about its windows; libwayland-dev and the Plasma protocols for the
    # test's own client of KWin's fake-input protocol, which types its keys.
    [desktops]="gnome-shell xwayland dbus-daemon libglib2.0-bin kwin-wayland kwin-style-breeze
                libwayland-dev plasma-wayland-protocols"
    # emscripten with its node; libjpeg-turbo's Debian source (apt-get source, patch, xz-utils)
    # built for wasm; git clones the commit for the check that two builds give the same bytes;
    # python3 serves the folder.
    [web]="emscripten cmake make patch xz-utils git python3"
    # Chromium, which puppeteer-core (npm, pinned by tests/support/web/package-lock.json) drives
    # headless, a Japanese face for the labels in its screenshots, and djpeg, whose decoding of a
    # background the field's pixels are compared with.
    [web-test]="chromium fonts-ipafont-gothic libjpeg-turbo-progs"
    # Debian's npm, for a machine whose node comes without one (tools/web.sh asks for it then):
    # a node of another origin that brings its own npm conflicts with Debian's.
    [web-npm]="npm"
)
# Purposes that need another's packages too.
declare -A includes=(
    [test]="play" [lint]="test bench windows web" [sanitize]="test" [fuzz]="play" [package]="play"
    [bench]="play" [fresh]="" [windows]="" [windows-test]="windows test" [windows-reproducible]="windows" [desktops]="test"
    [web]="" [web-test]="web play" [web-npm]=""
)

if (($# == 0)); then
    echo "usage: setup.sh PURPOSE... (${!sets[*]})" >&2
    exit 2
fi

declare -A wanted=()
add_purpose() {
    local purpose=$1 other
    if [[ -z "${sets[$purpose]+set}" ]]; then
        echo "setup.sh: unknown purpose '$purpose' (${!sets[*]})" >&2
        exit 2
    fi
    [[ -n "${wanted[$purpose]+set}" ]] && return
    wanted[$purpose]=1
    for other in ${includes[$purpose]:-}; do
        add_purpose "$other"
    done
}
for purpose in "$@"; do
    add_purpose "$purpose"
done

missing=()
for purpose in "${!wanted[@]}"; do
    for p in ${sets[$purpose]}; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
done
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u | sed '/^$/d')

if ((${#missing[@]} == 0)); then
    exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
    as_root=()
else
    as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q
    -o DPkg::Lock::Timeout=300)
"${apt_get[@]}" update </dev/null
"${apt_get[@]}" install -y --no-install-recommends "${missing[@]}" </dev/null
