#!/usr/bin/env bash
# The end-to-end test of the web page: plays it in Debian's Chromium, headless, with real clicks
# and keys (tests/e2e/web/driver.js), checking from screenshots what the desktop's end-to-end
# tests check (tests/e2e/steps.sh): Start, a shift and drop landing in columns 1 and 2 of row 11,
# a turn, the keypad's keys, no trace where the pairs passed, on to GAME OVER! and Space for a
# new game. Also the page's title and icon, the field before Start equal, pixel for pixel, to
# the first background as Debian's libjpeg-turbo decodes it for the desktop, and that a click on Start comes in while a hard
# drop is pumping, as on the desktop, and begins a new game.
# Usage: play.sh file|served BUILD-WEB PROBE SHOTS
#   file    zuka.html opened from the disk
#   served  the folder served on 127.0.0.1 by tools/web.sh serve's server
#   BUILD-WEB  what tools/web.sh built; PROBE the Linux build's zuka_probe; SHOTS where the
#              screenshots are kept
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
setting=$1
build=$(readlink -f "$2")
probe=$(readlink -f "$3")
shots=$4/web-$setting
mkdir -p "$shots"
rm -f "$shots"/*.png
scale=1
backend=web
title="ＺＵＫＡ"
server=""

fail() {
    echo "e2e (web, $setting): $*" >&2
    exit 1
}

finish() {
    # The driver closes the browser at the end of its input; puppeteer closes it on SIGTERM too.
    if [[ -n "${driver_pid:-}" ]]; then
        exec {to_driver}>&- || true
        eval "exec ${driver[1]}>&-" 2>/dev/null || true
        for _ in $(seq 1 50); do
            kill -0 "$driver_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$driver_pid" 2>/dev/null || true
    fi
    [[ -n "$server" ]] && kill "$server" 2>/dev/null
    return 0
}
trap finish EXIT

# The driver's node modules, as the lock file pins them.
modules=$root/tests/support/web/node_modules
[[ -d "$modules/puppeteer-core" ]] ||
    fail "no puppeteer-core in $modules: tools/web.sh test installs it (npm ci)"

case $setting in
file) url="file://$build/zuka.html" ;;
served)
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    python3 -m http.server "$port" --bind 127.0.0.1 --directory "$build/zuka" >"$shots/server.log" 2>&1 &
    server=$!
    for _ in $(seq 1 50); do
        python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" \
            2>/dev/null && break
        sleep 0.1
    done
    url="http://127.0.0.1:$port/"
    ;;
*) fail "no setting '$setting' (file, served)" ;;
esac

coproc driver { NODE_PATH=$modules node "$here/driver.js"; }
# shellcheck disable=SC2154 # coproc sets it
driver_pid=$driver_PID
exec {to_driver}>&"${driver[1]}"
from_driver=${driver[0]}

# ask COMMAND...: sends a command to the driver and sets answer to what it answered.
ask() {
    echo "$*" >&"$to_driver"
    local line
    IFS= read -r line <&"$from_driver" || fail "the driver stopped at: $*"
    [[ $line == ok* ]] || fail "the driver failed at '$*': ${line#error }"
    answer=${line#ok }
}

ask open "$url"
read -r x y page_title <<<"$answer"
[[ "$page_title" == "$title" ]] || fail "the page is titled '$page_title', not $title"
# The field lies at (32, 72) in the window's client area, as on the desktop.
field_left=$((x + 32))
field_top=$((y + 72))
ask icon
[[ $answer == blob:* ]] || fail "the page has no icon of the program's own: '$answer'"

web_press_start() { ask click; }
web_key() { ask key "$@"; }
web_release() { ask key "$1"; }
web_grab() { ask grab "$1"; }

# shellcheck source=../steps.sh
source "$here/../steps.sh"

# Chromium sends the keypad's digits, as the keyboard does with Num Lock on.
keypad_right=KP_6
keypad_down=KP_2
play_two_pairs
djpeg -ppm "$root/res/JPEG1.jpg" >"$shots/JPEG1.ppm"
python3 "$here/same_pixels.py" "$shots/before.png" "$shots/JPEG1.ppm" "$field_left" "$field_top" \
    210 360 >&2 || fail "the field before Start ($shots/before.png) is not the first background"
play_to_game_over
# The pump of a drop lets a click in: up to ten drops, should the click's way through the
# browser take longer than one drop, but one at least must see the click inside it.
inside=false
for _ in $(seq 1 10); do
    sleep 0.4
    ask start-in-drop
    if [[ $answer == inside ]]; then
        inside=true
        break
    fi
done
$inside || fail "a click on Start never came in while a hard drop pumped (last: '$answer')"
web_grab "$shots/start-in-drop.png"
[[ $("$probe" cells "$shots/start-in-drop.png" "$field_left" "$field_top" "$scale" | tail -n +5 |
    tr -d '.\n') == "" ]] ||
    fail "Start inside a hard drop left blocks in the well ($shots/start-in-drop.png)"
ask errors
[[ -z "$answer" ]] || fail "the page reported errors: $answer"
echo "e2e (web, $setting): the pair shifted, turned and dropped as steered, left no trace, and the game went on to GAME OVER! and began again; Start came in during a drop"
