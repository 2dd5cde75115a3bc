#!/usr/bin/env bash
# The floor of the stack under a running game, under Xvfb with Qt's real xcb platform: in each
# round, 10 s of CPU of the game in a game, of the bare Qt window with the same 8 ms timer, of Qt
# repainting one pixel a tick, moving two sprites or painting them in the field, with no rules
# (floor_qt), and of an X client with no toolkit sending one request a tick (floor_xcb); each
# with its X server's share.
#
# Usage: bash bench/stack_floor.sh [ROUNDS]    (3 by default)
# Writes the table to build-bench/stack_floor.txt as well as to the screen.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=../tools/xvfb.sh
source "$root/tools/xvfb.sh"
clean_environment "$0" "$@"
# shellcheck source=proc_sample.sh
source "$root/bench/proc_sample.sh"
rounds=${1:-3}
build=$root/build-bench

bash "$root/bench/build.sh" > /dev/null

names=(zuka bare qt-pixel qt-sprites qt-composed xcb-wake xcb-put xcb-put-copy xcb-move)
declare -A command=(
    [bare]="$build/bench/bare_window"
    [qt-pixel]="$build/bench/floor_qt pixel"
    [qt-sprites]="$build/bench/floor_qt sprites"
    [qt-composed]="$build/bench/floor_qt composed"
    [xcb-wake]="$build/bench/floor_xcb wake"
    [xcb-put]="$build/bench/floor_xcb put"
    [xcb-put-copy]="$build/bench/floor_xcb put-copy"
    [xcb-move]="$build/bench/floor_xcb move"
)

trap stop_xvfb EXIT
start_xvfb
export QT_QPA_PLATFORM=xcb
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# Starts program $1 and waits until it runs: the game is started and Start clicked. Sets pid.
launch() {
    local window
    if [[ $1 == zuka ]]; then
        read -r pid _ window <<< "$("$build/bench/map_watch" 60 "$build/zuka")"
        sleep 1.5
        xdotool mousemove --window "$window" 69 36 click 1
        sleep 0.5
    else
        # The command's words are the program and its mode.
        # shellcheck disable=SC2086
        ${command[$1]} &
        pid=$!
        sleep 2
    fi
}

declare -A own xserver
for ((r = 1; r <= rounds; ++r)); do
    echo "round $r of $rounds" >&2
    for n in "${names[@]}"; do
        launch "$n"
        read -r cpu _ x <<< "$(cpu_window "$pid" 10 "$_xvfb_pid")"
        own[$n]+="$cpu "
        xserver[$n]+="$x "
        end_process "$pid"
    done
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# "median (lowest to highest)" of the numbers given.
spread() {
    local sorted
    sorted=$(tr ' ' '\n' <<< "$1" | grep . | sort -g)
    printf '%.2f (%.2f to %.2f)' "$(median <<< "$sorted")" "$(head -n1 <<< "$sorted")" \
        "$(tail -n1 <<< "$sorted")"
}

report() {
    echo "machine: $(nproc) cores, $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)," \
        "Xvfb $(dpkg-query -W -f='${Version}' xvfb) at 1024x768x24"
    echo "load average (1, 5, 15 min): $load_before before, $load_after after"
    echo "rounds: $rounds, 10 s each, share of one core in %: median (lowest to highest)"
    echo
    printf '%-13s %-24s %-24s\n' program own X_server
    for n in "${names[@]}"; do
        printf '%-13s %-24s %-24s\n' "$n" "$(spread "${own[$n]}")" "$(spread "${xserver[$n]}")"
    done
}
report | tee "$build/stack_floor.txt"
