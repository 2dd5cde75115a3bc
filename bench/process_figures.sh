#!/usr/bin/env bash
# The whole-process figures, under Xvfb with Qt's real xcb platform: start-up from exec to the
# window's MapNotify, peak memory, libraries loaded, and CPU before a game, in a game and after
# it, for the game, a bare Qt window, and two Debian block games (kblocks, klickety) measured in
# the same run in alternating rounds; then the tick rate that the game's timer delivers.
#
# Usage: bash bench/process_figures.sh [ROUNDS]    (start-up rounds, 7 by default)
# Installs kblocks and klickety when they are missing. Writes the table to
# build-bench/process_figures.txt as well as to the screen.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-7}
build=$root/build-bench
# shellcheck source=../tools/xvfb.sh
source "$root/tools/xvfb.sh"
# shellcheck source=proc_sample.sh
source "$root/bench/proc_sample.sh"

bash "$root/tools/setup.sh" bench
bash "$root/bench/build.sh" > /dev/null

peer_packages=(kblocks klickety dbus-daemon)
missing=()
for p in "${peer_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]} > 0)); then
    as_root=()
    [[ $(id -u) -eq 0 ]] || as_root=(sudo)
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q < /dev/null
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}" < /dev/null
fi

map_watch=$build/bench/map_watch
declare -A program=(
    [zuka]=$build/zuka
    [bare]=$build/bench/bare_window
    [kblocks]=/usr/games/kblocks
    [klickety]=/usr/games/klickety
)
names=(zuka bare kblocks klickety)

# A private home, so that the peers' first-run files stay out of the real one and every run
# starts alike; the peers' first start (caches, settings) is made once before measuring.
work=$(mktemp -d)
dbus_pid=""
finish() {
    [[ -n "$dbus_pid" ]] && kill "$dbus_pid" 2> /dev/null
    stop_xvfb
    rm -rf "$work"
}
trap finish EXIT
# The server first: it sets a home of its own, which this one replaces.
start_xvfb
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache \
    XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
export QT_QPA_PLATFORM=xcb

# kblocks quits at once without a session bus; every program gets the same one.
{
    read -r DBUS_SESSION_BUS_ADDRESS
    read -r dbus_pid
} < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS

load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# Starts program $1 and waits for its window: sets pid, map_ms and window.
launch() {
    local out
    out=$("$map_watch" 60 "${program[$1]}" "${@:2}")
    read -r pid map_ms window <<< "$out"
}

echo "warming up" >&2
for n in "${names[@]}"; do
    launch "$n"
    sleep 2
    end_process "$pid"
done

echo "start-up: $rounds rounds" >&2
declare -A maps peaks libs gl
for ((r = 1; r <= rounds; ++r)); do
    for n in "${names[@]}"; do
        launch "$n"
        maps[$n]+="$map_ms "
        # The first paint and the peers' late initialisation come after the map.
        sleep 2
        peaks[$n]+="$(peak_kib "$pid") "
        libs[$n]=$(library_count "$pid")
        gl[$n]=$(loads_software_gl "$pid")
        end_process "$pid"
    done
done

declare -A idle game after game_peak
xpid=$_xvfb_pid

echo "CPU: the game" >&2
launch zuka
sleep 2
idle[zuka]=$(cpu_window "$pid" 10 "$xpid")
xdotool mousemove --window "$window" 69 36 click 1
sleep 0.5
game[zuka]=$(cpu_window "$pid" 10 "$xpid")
# No key is pressed: the pairs pile up in the entry columns until the game is over.
wait_until_quiet "$pid" 120 > /dev/null
after[zuka]=$(cpu_window "$pid" 10 "$xpid")
game_peak[zuka]=$(peak_kib "$pid")
end_process "$pid"

echo "CPU: the bare window" >&2
launch bare
sleep 2
game[bare]=$(cpu_window "$pid" 10 "$xpid")
game_peak[bare]=$(peak_kib "$pid")
end_process "$pid"

echo "CPU: kblocks" >&2
launch kblocks
sleep 3
idle[kblocks]=$(cpu_window "$pid" 10 "$xpid")
# The toolbar's "Single Game" starts a game; its pieces then fall by themselves.
xdotool mousemove --window "$window" 53 38 click 1
sleep 1
game[kblocks]=$(cpu_window "$pid" 10 "$xpid")
game_peak[kblocks]=$(peak_kib "$pid")
end_process "$pid"

echo "CPU: klickety" >&2
launch klickety
sleep 3
# Klickety deals a board and starts its game clock at once.
game[klickety]=$(cpu_window "$pid" 10 "$xpid")
game_peak[klickety]=$(peak_kib "$pid")
end_process "$pid"

echo "ticks: the game's timer over 10 s" >&2
ticks=$work/ticks.txt
program[zuka_tick_watch]=$build/bench/zuka_tick_watch
launch zuka_tick_watch 10 "$ticks"
sleep 1
xdotool mousemove --window "$window" 69 36 click 1
for _ in $(seq 1 300); do
    [[ -s "$ticks" ]] && break
    sleep 0.1
done
end_process "$pid"

load_after=$(cut -d' ' -f1-3 /proc/loadavg)

tick() { awk -v k="$1" '$1 == k { print $2 }' "$ticks"; }
cpu_of() { [[ -n "${2:-}" ]] && echo "$2" | awk -v f="$1" '{ print $f }' || echo "-"; }

report() {
    echo "machine: $(nproc) cores, $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)," \
        "Xvfb $(dpkg-query -W -f='${Version}' xvfb) at 1024x768x24"
    echo "load average (1, 5, 15 min): $load_before before, $load_after after"
    echo "start-up rounds: $rounds, alternating $(
        IFS=,
        echo "${names[*]}"
    )"
    echo
    printf '%-10s %9s %10s %10s %5s %9s %12s %12s %12s %12s\n' program map_ms \
        peak_MiB game_MiB libs mesa_gl idle_cpu% game_cpu% after_cpu% X_game_cpu%
    for n in "${names[@]}"; do
        printf '%-10s %9s %10s %10s %5s %9s %12s %12s %12s %12s\n' "$n" \
            "$(tr ' ' '\n' <<< "${maps[$n]}" | grep . | median)" \
            "$(tr ' ' '\n' <<< "${peaks[$n]}" | grep . | median | awk '{ printf "%.1f", $1 / 1024 }')" \
            "$(awk '{ printf "%.1f", $1 / 1024 }' <<< "${game_peak[$n]}")" \
            "${libs[$n]}" "${gl[$n]}" \
            "$(cpu_of 1 "${idle[$n]:-}")" "$(cpu_of 1 "${game[$n]:-}")" \
            "$(cpu_of 1 "${after[$n]:-}")" "$(cpu_of 3 "${game[$n]:-}")"
    done
    echo
    echo "wake-ups per second: zuka idle $(cpu_of 2 "${idle[zuka]}"), in a game" \
        "$(cpu_of 2 "${game[zuka]}"), after game over $(cpu_of 2 "${after[zuka]}");" \
        "X server idle $(cpu_of 3 "${idle[zuka]}")% and after game over $(cpu_of 3 "${after[zuka]}")%"
    for n in "${names[@]}"; do
        echo "map_ms $n: ${maps[$n]}"
    done
    echo
    echo "the game's timer over $(tick seconds) s: $(tick ticks) ticks, $(tick rate_per_s) per s;" \
        "interval median $(tick interval_p50_ms) ms, 99th percentile $(tick interval_p99_ms) ms," \
        "longest $(tick interval_max_ms) ms, $(tick intervals_9ms_or_more) of 9 ms or more;" \
        "handler 99th percentile $(tick handler_p99_us) us, longest $(tick handler_max_us) us"
}
report | tee "$build/process_figures.txt"
