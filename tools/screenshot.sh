#!/usr/bin/env bash
# Makes docs/screenshot.png: the real window under Xvfb, a few pairs into a game.
# Usage: tools/screenshot.sh [BUILD_DIR]   (default: build-test; run the README's test first)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=xvfb.sh
source "$root/tools/xvfb.sh"
clean_environment "$0" "$@"
build=${1:-$root/build-test}
trap stop_xvfb EXIT

start_xvfb
start_program "$build/zuka"
window=$(wait_for_window "$program_pid")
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
