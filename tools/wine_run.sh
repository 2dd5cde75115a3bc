#!/usr/bin/env bash
# Runs a Windows program under Wine and passes its exit status through; CTest's cross-compiling
# emulator for the Windows build (cmake/mingw-w64-x86_64.cmake), and usable by hand:
#   bash tools/wine_run.sh --home DIR [--on-display] [--dpi N] PROGRAM.exe [ARGUMENT...]
# DIR, in the build folder, holds a Wine prefix made once. Each run gets a copy of it of its own
# (hard links, so it costs no space), a wineserver of its own and an Xvfb of its own: Wine
# creates no window, hidden or not, without an X server, and the processes of a Wine session
# (explorer, the services) stay on the X server of the run that started them and die with it,
# so runs side by side (ctest -j) must not share one. Nothing of the caller's environment
# reaches Wine: no locale, display or home.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=SCRIPTDIR/xvfb.sh
source "$root/tools/xvfb.sh"

usage() {
    echo "usage: wine_run.sh --home DIR [--on-display] [--dpi N] PROGRAM.exe [ARGUMENT...]" >&2
    exit 2
}
[[ $# -ge 3 && $1 == --home ]] || usage
mkdir -p "$2"
home=$(cd "$2" && pwd)
shift 2
# --on-display: the program shows on the caller's X server (DISPLAY), as an end-to-end test
# wants, rather than on one of its own. --dpi: the screen's resolution that Wine reports, as a
# player's display scaling sets it (96 is 100 %).
on_display=false
dpi=""
while [[ $# -gt 0 && $1 == --* ]]; do
    case $1 in
    --on-display) on_display=true ;;
    --dpi)
        [[ $# -ge 2 && $2 =~ ^[0-9]+$ ]] || usage
        dpi=$2
        shift
        ;;
    *) usage ;;
    esac
    shift
done
[[ $# -ge 1 ]] || usage
program=$1
shift

# Debian 12 and 13 both ship the 64-bit loader in wine64 (Debian 13's wine depends on it).
# /usr/bin/wine, from the package wine, is a script that prefers a 32-bit loader and warns about
# its absence; the loader itself needs neither.
if [[ -x /usr/lib/wine/wine64 ]]; then
    wine=/usr/lib/wine/wine64
    wineserver=/usr/lib/wine/wineserver64
elif command -v wine >/dev/null && command -v wineserver >/dev/null; then
    wine=$(command -v wine)
    wineserver=$(command -v wineserver)
else
    echo "wine_run.sh: no Wine found (Debian's package wine64)" >&2
    exit 2
fi

# GoogleTest's settings reach the program, which a sharded test run needs; nothing else does.
gtest=()
while IFS= read -r setting; do
    gtest+=("$setting")
done < <(env | grep -E '^GTEST_[A-Z_]+=' || true)

# wine_env PREFIX COMMAND...: runs COMMAND with nothing in its environment but what Wine needs.
# The menu builder would write desktop entries into the home, which nobody reads here.
wine_env() {
    local prefix=$1
    shift
    env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$home/home" WINEPREFIX="$prefix" \
        WINELOADER="$wine" WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;${overrides:-}" \
        ${display:+DISPLAY="$display"} "${gtest[@]}" "$@"
}
display=""

# The prefix is made once, by the first run; the others wait for it. Without Mono and Gecko,
# which Wine would otherwise offer to download and install.
template=$home/prefix
mkdir -p "$home/home"
exec 9>"$home/prefix.lock"
flock 9
# A prefix made by another version of Wine would be updated by every run, in its copy.
version=$("$wine" --version)
if [[ ! -e "$template/.made-for-zuka" || $(<"$template/.made-for-zuka") != "$version" ]]; then
    rm -rf "$template"
    overrides="mscoree,mshtml=" wine_env "$template" "$wine" wineboot --init \
        >"$home/wineboot.log" 2>&1 ||
        { cat "$home/wineboot.log" >&2; echo "wine_run.sh: wineboot failed" >&2; exit 2; }
    # Until the server ends, the registry may not be written out yet.
    wine_env "$template" "$wineserver" --wait
    echo "$version" >"$template/.made-for-zuka"
fi
flock -u 9
exec 9>&-

run=$(mktemp -d "$home/run.XXXXXX")
# shellcheck disable=SC2317 # run by the trap below
finish() {
    # The session's processes end before their X server does, so none reports a broken
    # connection; then the server and the copy of the prefix go. They are killed: some of
    # them (winedevice.exe) outlive a request to end, and the server would wait for them.
    wine_env "$run/prefix" "$wineserver" --kill 2>/dev/null || true
    wine_env "$run/prefix" "$wineserver" --wait 2>/dev/null || true
    $on_display || stop_xvfb
    rm -rf "$run"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
cp -al "$template" "$run/prefix"
# Wine replaces the registry files when it saves them, but rewrites its .ini files and its time
# stamp in place, which through a hard link would change the prefix itself: these few are
# copied. The server of this copy records its own socket folder.
for file in "$run"/prefix/*.reg "$run"/prefix/drive_c/windows/*.ini "$run/prefix/.update-timestamp"; do
    [[ -f "$file" ]] && cp --remove-destination "$template/${file#"$run/prefix/"}" "$file"
done
rm -f "$run/prefix/wineserver"
if $on_display; then
    [[ -n "${DISPLAY:-}" ]] || { echo "wine_run.sh: --on-display, but DISPLAY is not set" >&2; exit 2; }
    display=$DISPLAY
else
    # A screen as large as the game's window scaled by 2 needs.
    start_xvfb 1600x1200
    display=$DISPLAY
fi
# On an X server of its own there is no window manager, for which Wine would wait two seconds
# each time a window closes: its windows are left unmanaged.
if ! $on_display; then
    wine_env "$run/prefix" "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed \
        /t REG_SZ /d N /f >/dev/null 2>&1 ||
        { echo "wine_run.sh: Wine's window management cannot be set" >&2; exit 2; }
fi
if [[ -n "$dpi" ]]; then
    wine_env "$run/prefix" "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels \
        /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
        { echo "wine_run.sh: the resolution $dpi cannot be set" >&2; exit 2; }
fi
# In the background, so that a signal to end this script is handled at once: bash runs a trap
# only once the command in the foreground has ended, and the program would not end by itself.
status=0
wine_env "$run/prefix" "$wine" "$program" "$@" &
wait $! || status=$?
exit "$status"
