#!/usr/bin/env bash
# Plays two pairs in the real window: clicks Start, steers with real key events and reads the
# landed blocks back from the screen.
set -euo pipefail

zuka=$1
probe=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tools/xvfb.sh
source "$here/../../tools/xvfb.sh"
trap stop_xvfb EXIT

start_xvfb
start_program "$zuka"
window=$(wait_for_window "ＺＵＫＡ")
eval "$(xdotool getwindowgeometry --shell "$window")"
field_left=$((X + 32))
field_top=$((Y + 72))

# Compares rows FIRST to 11 of the well on the screen with rows of '.' (empty) and 'B' (any
# block). Rows above FIRST are left out: the next pair may already be falling there.
expect_rows() {
    local first=$1 actual expected
    shift
    actual=$("$probe" cells "$field_left" "$field_top" | tail -n +"$((first + 1))" | tr '1-5' 'BBBBB')
    expected=$(printf '%s\n' "$@")
    if [[ "$actual" != "$expected" ]]; then
        echo "the well on the screen differs from what was steered:" >&2
        diff <(echo "$expected") <(echo "$actual") >&2 || true
        local shot
        shot=$(mktemp --suffix=.png)
        "$probe" grab "$shot" && echo "the screen is in $shot" >&2
        exit 1
    fi
}
empty_rows() { for _ in $(seq 1 "$1"); do echo "......"; done; }

sleep 0.5
expect_rows 0 $(empty_rows 12)

# Start, then at once shift the pair one column left and drop it: it lands in columns 1 and 2.
# Within the pauses below a new pair falls at most 60 pixels, so rows 4 to 11 hold only what
# has landed.
xdotool mousemove --window "$window" 69 36 click 1
sleep 0.2
xdotool key Left
xdotool keydown Down keyup Down
sleep 0.4
expect_rows 4 $(empty_rows 7) ".BB..."

# The next pair: let it fall below row 1 so it may turn, stand it up with the up arrow, move it
# to column 4 with the keypad's right arrow and drop it with the keypad's down arrow.
sleep 0.6
xdotool key Up
xdotool key KP_Right KP_Right
xdotool keydown KP_Down keyup KP_Down
sleep 0.4
expect_rows 4 $(empty_rows 6) "....B." ".BB.B."
echo "e2e: the pair shifted, turned and dropped as steered"
