#!/usr/bin/env bash
# Builds the Debian package as a player would (tools/package.sh), checks it with lintian and
# checks what it would install, installs it on this machine, starts the installed program from
# its menu entry on a private X server, sees its window, and removes the package again.
#
# Needs root, as CI has; elsewhere it goes through sudo. It treats the package name "zuka" as
# its own: an installed zuka is removed first, so that what runs is a fresh install rather than
# an upgrade, and it is removed again at the end, pass or fail.
# Usage: tests/install/install_test.sh [BUILD_DIR]   (build-deb/ by default)
#        tests/install/install_test.sh --package FILE
# With --package, the package tested is FILE, which tools/package.sh made of this commit in a
# clone of its own (tests/install/reproducible.sh --package-to FILE, as CI runs it), in place of
# a build here: each build of the package costs a minute or more on a small machine.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=SCRIPTDIR/../../tools/xvfb.sh
source "$root/tools/xvfb.sh"
clean_environment "$0" "$@"
given=""
if [[ "${1:-}" == --package ]]; then
    given=$(realpath -m "$2")
else
    build=$(readlink -f "${1:-$root/build-deb}")
fi
# The PATH that Debian gives a user's session, where menus look the Exec line up.
user_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games

if [[ $(id -u) -eq 0 ]]; then
    as_root=()
else
    as_root=(sudo)
fi
# Another apt run on the machine (an unattended upgrade, a second session) holds the lock for a
# while; waiting for it beats failing on it.
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q
    -o DPkg::Lock::Timeout=300)

work=$(mktemp -d)
checks=0

fail() {
    echo "install test: $*" >&2
    exit 1
}

passed() {
    checks=$((checks + 1))
    echo "ok: $*"
}

is_installed() {
    dpkg-query -W -f='${Status}' zuka 2>/dev/null | grep -q 'install ok installed'
}

remove_package() {
    if is_installed; then
        "${apt_get[@]}" remove zuka </dev/null >"$work/remove.log" 2>&1 ||
            { cat "$work/remove.log" >&2; return 1; }
    fi
}

cleanup() {
    stop_xvfb
    remove_package || echo "install test: could not remove the zuka package" >&2
    rm -rf "$work"
}
trap cleanup EXIT

# Prints "PATH<tab>PACKAGE" for each PATH, with PACKAGE the one that holds it, or empty. One query
# for all paths, since each query reads the whole of dpkg's file lists. Since /lib is a link to
# /usr/lib, dpkg may know a library only by its path without the /usr.
owners_of() {
    local -A owner=()
    local line path
    while IFS= read -r line; do
        path=/${line#*: /}
        line=${line%%: /*}
        owner[$path]=${line%%[:,]*}
    done < <(dpkg-query -S "$@" "${@#/usr}" 2>/dev/null | grep -v '^diversion' || true)
    for path in "$@"; do
        printf '%s\t%s\n' "$path" "${owner[$path]:-${owner[${path#/usr}]:-}}"
    done
}

# Fails unless the zuka package holds every PATH.
expect_from_zuka() {
    local path package
    while IFS=$'\t' read -r path package; do
        [[ "$package" == zuka ]] || fail "$path is not from the zuka package"
    done < <(owners_of "$@")
}

# The value of KEY in the [Desktop Entry] group of FILE.
desktop_key() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$2" | head -n1
}

# ---- The package ------------------------------------------------------------------------------
if [[ -n "$given" ]]; then
    [[ -f "$given" ]] || fail "no package at $given"
    bash "$root/tools/setup.sh" package
    deb=$given
    version=$(sed -n 's/^project(zuka VERSION \([^ )]*\).*/\1/p' "$root/CMakeLists.txt")
    [[ -n "$version" ]] || fail "CMakeLists.txt names no version of the project"
else
    deb=$(bash "$root/tools/package.sh" "$build" | tail -n 1)
    [[ -f "$deb" ]] || fail "tools/package.sh made no package"
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
fi
echo "package: $(basename "$deb")"

app_desktop=("$root"/packaging/*.desktop)
((${#app_desktop[@]} == 1)) || fail "packaging/ must hold exactly one desktop entry"
app_id=$(basename "${app_desktop[0]}" .desktop)

[[ $(dpkg-deb -f "$deb" Package) == zuka ]] || fail "the package is not named zuka"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] ||
    fail "the package version $(dpkg-deb -f "$deb" Version) is not the project's $version"
[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "the package is not in section games"
[[ $(dpkg-deb -f "$deb" Recommends) == *qt6-wayland* ]] ||
    fail "the package does not recommend qt6-wayland, which Qt needs to run natively on Wayland"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
depends_names=$(tr ',|' '\n' <<<"$depends" | sed 's/(.*)//; s/:any//; s/[[:space:]]//g' | sort -u)
passed "package fields"

# Every library the program links must come from a package it depends on: a hand-written list in
# place of dpkg-shlibdeps would drift from what the linker put in.
dpkg-deb -x "$deb" "$work/tree"
program=$work/tree/usr/games/zuka
resolved=$(ldd "$program")
mapfile -t needed < <(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
((${#needed[@]} > 0)) || fail "readelf finds no linked library in the program"
linked=()
for soname in "${needed[@]}"; do
    lib=$(awk -v name="$soname" '$1 == name && $2 == "=>" { print $3 }' <<<"$resolved")
    [[ -n "$lib" ]] || fail "$soname, which the program links, is not found"
    linked+=("$(readlink -f "$lib")")
done
while IFS=$'\t' read -r lib package; do
    [[ -n "$package" ]] || fail "no Debian package holds $lib, which the program links"
    grep -qx "$package" <<<"$depends_names" ||
        fail "the program links $lib from $package, which Depends does not name"
done < <(owners_of "${linked[@]}")
# The labels are drawn in a Japanese face that no library link reveals.
grep -qx fonts-ipafont-gothic <<<"$depends_names" || fail "Depends lacks fonts-ipafont-gothic"
passed "Depends names the package of every linked library, and the labels' font"

icon_sizes=()
for png in "$root"/packaging/icons/icon-*.png; do
    size=${png##*/icon-}
    icon_sizes+=("${size%.png}")
done
expected=$(
    echo "./usr/games/zuka"
    echo "./usr/share/applications/$app_id.desktop"
    echo "./usr/share/metainfo/$app_id.metainfo.xml"
    echo "./usr/share/man/man6/zuka.6.gz"
    echo "./usr/share/doc/zuka/copyright"
    echo "./usr/share/doc/zuka/changelog.gz"
    echo "./usr/share/lintian/overrides/zuka"
    for size in "${icon_sizes[@]}"; do
        echo "./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    done
)
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }')
if [[ $(sort <<<"$actual") != $(sort <<<"$expected") ]]; then
    diff <(sort <<<"$expected") <(sort <<<"$actual") >&2 || true
    fail "the package holds other files than the program, its menu entry, icons, manual page," \
        "metadata and documents"
fi
passed "package contents"

# lintian, as Debian's archive runs it: no error and no warning may be left. An override that
# is no longer needed is a warning of its own. What it reports, overrides and notes of
# information level included, is shown.
lintian_output=$(lintian --pedantic --display-info --fail-on error,warning "$deb" 2>&1) ||
    { echo "$lintian_output" >&2; fail "lintian found errors or warnings"; }
# Shown with the overrides, which --fail-on would count.
lintian --pedantic --display-info --show-overrides "$deb" 2>&1 | grep -v 'running with root privileges' |
    sed 's/^/lintian: /' || true
passed "lintian: no error, no warning"

# The copyright file is the licence, in Debian's machine-readable form.
copyright=$work/tree/usr/share/doc/zuka/copyright
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" ||
    fail "the copyright file is not in the machine-readable format"
grep -qx "Copyright: $(sed -n 's/^Copyright (c) //p' "$root/LICENSE")" "$copyright" ||
    fail "the copyright file does not carry LICENSE's copyright line"
# Every line of the licence's text, from its first sentence on, indented by one space.
license_text=$(sed -n '/^Permission/,$p' "$root/LICENSE" | sed 's/^$/./; s/^/ /')
[[ $(sed -n '/^ Permission/,$p' "$copyright") == "$license_text" ]] ||
    fail "the copyright file does not carry LICENSE's text"
# The manual page reads without a warning from man itself.
man_warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l \
    "$work/tree/usr/share/man/man6/zuka.6.gz" 2>&1 >/dev/null) ||
    fail "man cannot format the manual page: $man_warnings"
[[ -z "$man_warnings" ]] || fail "man warns about the manual page: $man_warnings"
passed "the copyright file carries the licence; the manual page formats cleanly"

# Both validators run on the files as packaged. desktop-file-validate exits non-zero only on
# errors; its warnings and hints are failures here too, since the entry has none today.
report=$(desktop-file-validate "$work/tree/usr/share/applications/$app_id.desktop" 2>&1) ||
    { echo "$report" >&2; fail "desktop-file-validate found errors"; }
[[ -z "$report" ]] || { echo "$report" >&2; fail "desktop-file-validate found problems"; }
passed "desktop-file-validate"
# validate-tree also checks that the metadata's launchable names a desktop entry in the tree.
# --strict fails on warnings and notes as well as errors, but not on pedantic hints: the one it
# gives is that the id has an upper-case letter, which is the reverse-DNS convention for the last
# part (as in org.gnome.Nautilus) and would otherwise need renaming every file.
# Each finding accepted here is named in full, the tag and what follows it, with its reason; any
# other error, warning or note fails.
declare -A appstream_accepted=(
    # AppStream 1.0 (Debian 13) wants a homepage. The project has no web site, and a made-up
    # address would send players nowhere.
    [url-homepage-missing]="the project has no web site"
    # AppStream 0.16 (Debian 12) predates <developer>, which 1.0 wants in place of the
    # deprecated <developer_name>; 0.16 passes over the element and notes it as unknown.
    ["unknown-tag developer"]="AppStream 0.16 does not know <developer> yet"
)
appstream=(appstreamcli validate-tree --no-net --strict --pedantic)
if ! report=$("${appstream[@]}" "$work/tree" 2>&1); then
    # A finding's line is "SEVERITY: COMPONENT[:LINE]: TAG [WHAT]".
    relaxed=()
    while read -r finding; do
        [[ -n "${appstream_accepted[$finding]:-}" ]] ||
            { echo "$report" >&2; fail "appstreamcli found problems in the AppStream metadata"; }
        echo "appstreamcli: accepted: $finding (${appstream_accepted[$finding]})"
        relaxed+=("--override=${finding%% *}=pedantic")
    done < <(sed -nE 's/^[[:space:]]*[EWI]: [^[:space:]]+ //p' <<<"$report")
    # The accepted findings made pedantic, the validator must pass: whatever else made it fail
    # shows in its output.
    "${appstream[@]}" "${relaxed[@]}" "$work/tree" >/dev/null 2>&1 ||
        { echo "$report" >&2; fail "appstreamcli found problems in the AppStream metadata"; }
fi
passed "appstreamcli validate-tree"

for size in "${icon_sizes[@]}"; do
    png=$work/tree/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    pngcheck -q "$png" >/dev/null || fail "$png is not a sound PNG"
    [[ $(file -b "$png") == "PNG image data, $size x $size,"* ]] ||
        fail "the icon in the ${size}x${size} folder is $(file -b "$png")"
done
passed "icons are sound PNGs of their folders' sizes"

# ---- The install ------------------------------------------------------------------------------
if is_installed; then
    echo "removing the zuka package that was installed before the test"
    remove_package
fi
# apt reads local packages as its unprivileged user, so the file must be readable by anyone.
chmod 755 "$work"
cp "$deb" "$work/"
"${apt_get[@]}" install "$work/$(basename "$deb")" </dev/null >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "apt-get could not install the package"; }
is_installed || fail "apt-get ran, but zuka is not installed"
while read -r path; do
    [[ -d "$path" || -f "$path" ]] || fail "dpkg lists $path for zuka, but it is not there"
done < <(dpkg-query -L zuka)
passed "apt-get installed the package"

# What a menu does with the entry: look Exec up in a plain PATH and the icon in the theme.
entry=/usr/share/applications/$app_id.desktop
[[ -f "$entry" ]] || fail "$entry is not installed"
exec_line=$(desktop_key Exec "$entry")
exec_program=$(PATH=$user_path command -v "${exec_line%% *}" || true)
[[ "$exec_program" == /usr/games/zuka ]] ||
    fail "the entry's Exec=$exec_line starts '${exec_program:-nothing}', not /usr/games/zuka"
expect_from_zuka "$exec_program"
icon=$(desktop_key Icon "$entry")
shopt -s nullglob
icon_files=(/usr/share/icons/hicolor/*/apps/"$icon".png)
shopt -u nullglob
((${#icon_files[@]} == ${#icon_sizes[@]})) ||
    fail "Icon=$icon finds ${#icon_files[@]} pictures in hicolor, not ${#icon_sizes[@]}"
expect_from_zuka "${icon_files[@]}"
passed "the entry's Exec and Icon resolve to the installed files"

# ---- The installed program ----------------------------------------------------------------------
start_xvfb
start_program "$exec_program"
pid=$program_pid
window=$(wait_for_window "$pid")
[[ $(readlink -f "/proc/$pid/exe") == /usr/games/zuka ]] ||
    fail "the window belongs to $(readlink -f "/proc/$pid/exe"), not /usr/games/zuka"
passed "the installed program shows its window"

# Desktops tie the window to its menu entry through WM_CLASS.
wm_class=$(xprop -id "$window" WM_CLASS)
[[ "$wm_class" == *"\"$(desktop_key StartupWMClass "$entry")\""* ]] ||
    fail "the window's $wm_class does not match the entry's StartupWMClass"
passed "WM_CLASS matches StartupWMClass"

# Everything the running program has loaded, the platform plugin and the fonts included, must
# come with the package's dependencies; on a fresh machine anything else would be missing.
# The one exception: Qt's xcb plugin opens libXcursor, for themed cursors, only when it is there
# and falls back to the server's cursors when it is not.
optional=()
if dpkg-query -W -f='${Status}' libxcursor1 2>/dev/null | grep -q 'install ok installed'; then
    optional+=(libxcursor1)
fi
closure=$(apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
    --no-breaks --no-replaces --no-enhances zuka "${optional[@]}" | grep -v '^ ' | sort -u)
# The path is all of a line from its first slash, and may hold spaces.
mapfile -t loaded < <(sed -nE 's|^[^/]*(/.*\.(so[.0-9]*\|ttf\|otf\|ttc\|pfb))$|\1|p' "/proc/$pid/maps" |
    sort -u)
printf '%s\n' "${loaded[@]}" | grep -q '/platforms/libqxcb\.so$' ||
    fail "the program has not loaded the xcb platform plugin"
while IFS=$'\t' read -r path package; do
    [[ -n "$package" ]] || fail "the program loaded $path, which no Debian package holds"
    grep -qx "$package" <<<"$closure" ||
        fail "the program loaded $path from $package, which zuka does not depend on"
done < <(owners_of "${loaded[@]}")
passed "every library, plugin and font it loaded comes with its dependencies"

stop_xvfb

# ---- Removal ------------------------------------------------------------------------------------
remove_package
! is_installed || fail "zuka is still installed after apt-get remove"
for f in /usr/games/zuka "$entry" /usr/share/metainfo/"$app_id".metainfo.xml "${icon_files[@]}"; do
    [[ ! -e "$f" ]] || fail "$f is still there after the package was removed"
done
passed "apt-get removed the package and its files"

echo "install test: all $checks checks passed"
