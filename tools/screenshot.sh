#!/usr/bin/env bash
# Makes docs/screenshot.png: the real window under Xvfb, a few pairs into a game.
# Usage: tools/screenshot.sh [BUILD_DIR]   (default: build; run the README's build first)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
# shellcheck source=xvfb.sh
source "$root/tools/xvfb.sh"
trap stop_xvfb EXIT

start_xvfb
start_program "$build/zuka"
window=$(wait_for_window "ＺＵＫＡ")
eval "$(xdotool getwindowgeometry --shell "$window")"

sleep 0.5
xdotool mousemove --window "$window" 69 36 click 1
sleep 0.2
xdotool key Left Left
xdotool keydown Down keyup Down
sleep 0.3
xdotool key Right Right
xdotool keydown Down keyup Down
sleep 1.4
mkdir -p "$root/docs"
"$build/tests/e2e/zuka_probe" grab "$root/docs/screenshot.png" "$X" "$Y" "$WIDTH" "$HEIGHT"
echo "wrote docs/screenshot.png"
