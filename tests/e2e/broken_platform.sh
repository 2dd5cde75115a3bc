#!/usr/bin/env bash
# Started on a display that answers, with a platform plugin that Qt cannot load (missing, or
# named wrongly), the game must not claim that the display cannot be opened: its line says that
# the display answers and Qt cannot start, Qt's own messages follow and name the plugin, and it
# ends with status 1.
# Usage: broken_platform.sh ZUKA
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tools/xvfb.sh
source "$here/../../tools/xvfb.sh"
clean_environment "$0" "$@"
zuka=$(readlink -f "$1")

work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT
start_xvfb
failures=0

# Each case: the environment, and the first line the game must say.
cases=(
    "DISPLAY=$DISPLAY QT_QPA_PLATFORM=nonesuch|zuka: the X display $DISPLAY answers, but Qt cannot start on it; Qt says:"
    "WAYLAND_DISPLAY=wayland-404 DISPLAY=$DISPLAY QT_QPA_PLATFORM=nonesuch|zuka: the X display $DISPLAY answers, but Qt cannot start on it; Qt says:"
)
for c in "${cases[@]}"; do
    read -r -a settings <<<"${c%%|*}"
    expected=${c#*|}
    status=0
    env -i PATH="$PATH" HOME="$HOME" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" "${settings[@]}" \
        "$zuka" >"$work/out" 2>"$work/err" </dev/null || status=$?
    # Qt names the plugin it could not find; that is the line the player needs.
    if [[ $status -ne 1 || $(head -n 1 "$work/err") != "$expected" ]] ||
        ! tail -n +2 "$work/err" | grep -q '"nonesuch"' || grep -q 'cannot open' "$work/err" ||
        [[ -s "$work/out" ]]; then
        echo "with '${c%%|*}': status $status, standard error:" >&2
        cat "$work/err" >&2
        echo "expected status 1, the line '$expected' and then Qt's messages naming nonesuch" >&2
        failures=$((failures + 1))
    fi
done
((failures == 0)) || exit 1
echo "broken platform: the display answers, Qt's messages follow, status 1, in all ${#cases[@]} cases"
