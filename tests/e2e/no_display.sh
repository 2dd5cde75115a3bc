#!/usr/bin/env bash
# Started where there is no display to open (over ssh, from a service), the game must say so
# in one line that names what it tried, and end with status 1: not abort with Qt's advice to
# reinstall it.
# Usage: no_display.sh ZUKA
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tools/xvfb.sh
source "$here/../../tools/xvfb.sh"
clean_environment "$0" "$@"
zuka=$(readlink -f "$1")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
x_display=:$(_free_display 500)
failures=0

# Each case: the displays the environment names, and what the one line must say.
cases=(
    "|no display to show the window on: neither WAYLAND_DISPLAY nor DISPLAY is set"
    "DISPLAY=$x_display|cannot open the X display $x_display"
    "WAYLAND_DISPLAY=wayland-404|cannot open the Wayland display wayland-404"
    "WAYLAND_DISPLAY=wayland-404 DISPLAY=$x_display|cannot open the Wayland display wayland-404 or the X display $x_display"
    # A display number too long for any server must not throw inside Qt's message handler.
    "DISPLAY=localhost:99999999999999999999|cannot open the X display localhost:99999999999999999999"
)
for c in "${cases[@]}"; do
    read -r -a displays <<<"${c%%|*}"
    expected="zuka: ${c#*|}"
    status=0
    env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/runtime" "${displays[@]}" \
        "$zuka" >"$work/out" 2>"$work/err" </dev/null || status=$?
    if [[ $status -ne 1 || $(wc -l <"$work/err") -ne 1 || $(cat "$work/err") != *"$expected"* ||
        -s "$work/out" ]]; then
        echo "with '${c%%|*}': status $status, standard error:" >&2
        cat "$work/err" >&2
        echo "expected status 1 and the one line '$expected'" >&2
        failures=$((failures + 1))
    fi
done
((failures == 0)) || exit 1
echo "no display: one line and status 1 in all ${#cases[@]} cases"
