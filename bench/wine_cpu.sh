#!/usr/bin/env bash
# The game's CPU time under Wine beside the floor of a Windows program on the same 8 ms timer
# (tests/e2e/win32/still_window.cpp), measured side by side in one run on one Xvfb: a game going
# in zuka.exe, and the processes of each Wine session (the program and its wineserver) summed
# over the same seconds.
# Usage: bench/wine_cpu.sh [BUILD]   (BUILD: the Windows test tree, build-win-test by default)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../tools/xvfb.sh
source "$here/../tools/xvfb.sh"
clean_environment "$0" "$@"
build=$(readlink -f "${1:-$here/../build-win-test}")
seconds=10

# The CPU time, in clock ticks, of this user's processes in the Wine prefix $1.
session_ticks() {
    local total=0 pid fields
    for pid in $(pgrep -u "$(id -u)" -f '\.exe|wineserver'); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$1" || continue
        read -r -a fields <<<"$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null)" || continue
        # utime and stime, the 14th and 15th fields, 12th and 13th after the name.
        ((total += fields[11] + fields[12]))
    done
    echo "$total"
}

# The Wine prefix of the program named $1 running on this script's X server, which wine_run.sh
# gives each run a copy of its own.
prefix_of() {
    local pid environment
    for _ in $(seq 1 100); do
        for pid in $(pgrep -u "$(id -u)" -f "$1"); do
            environment=$(tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null) || continue
            grep -qx "DISPLAY=$DISPLAY" <<<"$environment" || continue
            if grep -q '^WINEPREFIX=' <<<"$environment"; then
                sed -n 's/^WINEPREFIX=//p' <<<"$environment"
                return
            fi
        done
        sleep 0.1
    done
    echo "wine_cpu.sh: $1 did not start" >&2
    exit 1
}

# Both on one X server, side by side, each in a Wine session of its own.
start_xvfb 1024x768
trap stop_xvfb EXIT
run=(bash "$here/../tools/wine_run.sh" --home "$build/wine" --on-display)
start_program "${run[@]}" "$build/tests/e2e/zuka_still_window.exe"
start_program "${run[@]}" "$build/zuka.exe"
declare -A prefixes=([still]=$(prefix_of 'zuka_still_window\.exe') [game]=$(prefix_of '[/\\]zuka\.exe'))
sleep 5
# A game: the Start button, where the layout puts it.
window=$(xdotool search --onlyvisible --class '^zuka\.exe$' | head -n1)
xdotool mousemove --window "$window" 69 36 click 1
sleep 1
declare -A before
for name in still game; do before[$name]=$(session_ticks "${prefixes[$name]}"); done
sleep "$seconds"
hertz=$(getconf CLK_TCK)
for name in still game; do
    used=$(($(session_ticks "${prefixes[$name]}") - before[$name]))
    awk -v n="$name" -v t="$used" -v h="$hertz" -v s="$seconds" \
        'BEGIN { printf "%-6s %5.1f %% of a core\n", n, 100 * t / h / s }'
done
