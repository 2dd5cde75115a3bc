#!/usr/bin/env bash
# The Windows program under Wine opens inside its screen at each scale that makes the window
# larger than a small screen lets it be where its design puts it: at 125 % on 1280 x 720, the
# design position alone leaves its bottom edge below the screen.
# Usage: wine_place.sh ZUKA.EXE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tools/xvfb.sh
source "$here/../../tools/xvfb.sh"
clean_environment "$0" "$@"
zuka=$(readlink -f "$1")

fail() {
    echo "e2e (wine place): $*" >&2
    exit 1
}
trap stop_xvfb EXIT

# Each case: the screen's size and the resolution Wine reports (96 is 100 %).
for c in "1280x720 120" "1024x768 144"; do
    read -r size dpi <<<"$c"
    start_xvfb "$size"
    start_program bash "$here/../../tools/wine_run.sh" --home "$(dirname "$zuka")/wine" \
        --on-display --dpi "$dpi" "$zuka"
    window=""
    for _ in $(seq 1 300); do
        window=$(xdotool search --onlyvisible --class '^zuka\.exe$' 2>/dev/null | head -n1 || true)
        [[ -n "$window" ]] && break
        sleep 0.1
    done
    [[ -n "$window" ]] || fail "the game mapped no window at $dpi dpi on $size"
    info=$(xwininfo -id "$window")
    x=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
    w=$(awk '/Width:/ { print $NF }' <<<"$info")
    h=$(awk '/Height:/ { print $NF }' <<<"$info")
    ((x >= 0 && y >= 0 && x + w <= ${size%x*} && y + h <= ${size#*x})) ||
        fail "at $dpi dpi on $size the window's inside, ${w}x$h at $x,$y, is not all on the screen"
    echo "e2e (wine place): at $dpi dpi on $size the window's inside is ${w}x$h at $x,$y"
    stop_xvfb
done
